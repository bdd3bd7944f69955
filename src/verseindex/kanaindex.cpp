/*
 * Supplies the kana index: fixed tables of the kana menu items, each with the index rank where its
 * verses begin, and the full list of verses in kana order for the upper or lower half. The list is
 * built by reading the half's index file, a run of 16-bit serials in rank order, and looking each
 * serial up in the kana verse file.
 */
#include "verseindex/kanaindex.h"

#include "verseindex/vrdbk1.h"

#include <tuple>
#include <utility>

namespace verseindex {

const std::vector<KanaItem> &kanaItems(Half half)
{
    static const std::vector<KanaItem> upper = {
        {"a", "あ", 1},     {"i", "い", 14},    {"u", "う", 201},   {"e", "え", 1703},  {"ka", "か", 202},
        {"ki", "き", 219},  {"kuu", "く", 221}, {"ke", "け", 227},  {"ko", "こ", 292},  {"sa", "さ", 970},
        {"si", "し", 982},  {"su", "す", 1054}, {"se", "せ", 1056}, {"so", "そ", 1097}, {"ta", "た", 1194},
        {"ti", "ち", 1262}, {"tu", "つ", 1272}, {"te", "て", 1383}, {"to", "と", 1386}, {"na", "な", 1477},
        {"ni", "に", 1537}, {"ne", "ね", 1610}, {"ha", "は", 1611}, {"hi", "ひ", 1627}, {"ho", "ほ", 1629},
        {"ma", "ま", 1632}, {"mi", "み", 1642}, {"mu", "む", 1651}, {"me", "め", 1657}, {"mo", "も", 1669},
        {"ya", "や", 1682}, {"yo", "よ", 1687}, {"ri", "り", 1697}, {"wa", "わ", 1701}, {"wo", "を", 1704},
    };
    static const std::vector<KanaItem> lower = {
        {"a1", "あ", 1},     {"i1", "い", 45},    {"u1", "う", 113},   {"e1", "え", 1658},  {"ka1", "か", 124},
        {"ki1", "き", 253},  {"kuu1", "く", 264}, {"ke1", "け", 274},  {"ko1", "こ", 276},  {"sa1", "さ", 490},
        {"si1", "し", 515},  {"su1", "す", 574},  {"se1", "せ", 584},  {"so1", "そ", 637},  {"ta1", "た", 711},
        {"ti1", "ち", 778},  {"tu1", "つ", 808},  {"te1", "て", 918},  {"to1", "と", 927},  {"na1", "な", 1079},
        {"ni1", "に", 1208}, {"ne1", "ね", 1238}, {"no1", "の", 1241}, {"ha1", "は", 1243}, {"hi1", "ひ", 1293},
        {"fu1", "ふ", 1309}, {"he1", "へ", 1314}, {"ho1", "ほ", 1315}, {"ma1", "ま", 1336}, {"mi1", "み", 1369},
        {"mu1", "む", 1461}, {"me1", "め", 1495}, {"mo1", "も", 1508}, {"ya1", "や", 1548}, {"yu1", "ゆ", 1566},
        {"yo1", "よ", 1596}, {"ri1", "り", 1642}, {"ro1", "ろ", 1646}, {"wa1", "わ", 1647}, {"wo1", "を", 1661},
    };
    return half == Half::Upper ? upper : lower;
}

QStringList kanaIndexLines(const common::DataFolder &folder, Half half)
{
    // The index is read whole; the serial for rank r is the 16-bit value at byte offset 2*(r-1),
    // so rank 3 reads bytes 4 and 5.
    const auto index = folder.openRecords(half == Half::Upper ? kUpperIndexFile : kLowerIndexFile, 2);
    const auto verses = folder.openRecords(kKanaFile, GenRecord::kLength);
    const QByteArray serials = index->readAll();
    const QString indent(66, u' ');
    const auto linesOf = [&](const GenRecord &g) {
        return std::pair(g.kami() + QStringLiteral("  ") + g.simoWhole(),
                         indent + g.gou() + QStringLiteral("-") + g.ban());
    };
    // Every serial past the end of the verse file reads as the same blank
    // record: its two lines are made once (a damaged index points there often).
    const auto blank = linesOf(GenRecord(readVerseRecord(*verses, 0)));
    // The list is sized to two lines for each of kVerseCount ranks and filled in place through
    // out, two entries per step: the halves joined by two spaces, then the part-verse number
    // indented by 66 spaces.
    QStringList lines(2 * kVerseCount);
    QString *out = lines.data();
    for (int rank = 1; rank <= kVerseCount; ++rank, out += 2) {
        const int serial = common::readInt16(serials, qsizetype(rank - 1) * 2);
        // With records of kLength bytes, serial s starts at (s-1)*kLength, so a serial below 1, or
        // one whose record would start at or past the file's end, takes the blank pair.
        const bool past = serial < 1 || qint64(serial - 1) * GenRecord::kLength >= verses->size();
        std::tie(out[0], out[1]) = past ? blank : linesOf(GenRecord(readVerseRecord(*verses, serial)));
    }
    return lines;
}

} // namespace verseindex
