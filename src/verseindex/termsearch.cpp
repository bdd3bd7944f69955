/*
 * Searches one rendering of the corpus for a term, then formats, edits and exports the resulting
 * list of verse serials. Layout gives where the two text fields of each rendering lie in its
 * record file. readVerse combines that with the kana record, which alone carries the part and
 * verse numbers, so a line in any rendering can be labelled. termSearch produces the serial
 * vector. hitLines, hitDetail and the block functions format its entries, and removeHit and the
 * insert functions edit it in place by 1-based position.
 */
#include "verseindex/termsearch.h"

#include <cmath>

#include "common/blanks.h"
#include "common/filenames.h"
#include "common/numbers.h"
#include "common/textfile.h"

#include <QDir>

#include <algorithm>

namespace verseindex {
namespace {

using common::kCrLf;

// Offsets and widths of the two text fields of one rendering's record. Kana fields start at 5,
// after the part (2 bytes) and verse (3 bytes) fields; the other files hold only text, starting at
// 0.
struct Layout
{
    const QString *file;
    int length;
    int first, firstWidth, second, secondWidth;
};

Layout layoutOf(Rendering r)
{
    switch (r) {
    case Rendering::Kana:
        return {&kKanaFile, GenRecord::kLength, 5, 38, 43, 32};
    case Rendering::Kanji:
        return {&kKanjiFile, KanjiRecord::kLength, 0, 34, 34, 31};
    case Rendering::Romaji:
        return {&kRomajiFile, RomajiRecord::kLength, 0, 45, 45, 38};
    case Rendering::English:
        return {&kEnglishFile, EnglishRecord::kLength, 0, 70, 70, 70};
    }
    // Reached only for a value outside the four enumerators, which falls back to the kana layout.
    return layoutOf(Rendering::Kana);
}

bool isUpperCased(Rendering r)
{
    return r == Rendering::Romaji || r == Rendering::English;
}

// The two fields of a verse in one rendering, and its part and verse fields.
struct Verse
{
    QString firstCut, firstFull, secondCut, secondFull;
    QString gou, ban;
    int gouValue = 0, banValue = 0;
};

Verse readVerse(const common::DataFolder &folder, int serial, Rendering r)
{
    const Layout l = layoutOf(r);
    const common::Record record = folder.openRecords(*l.file, l.length)->read(serial);
    // Part and verse always come from the kana file, whatever the rendering, because only its
    // records carry them.
    const GenRecord gen(folder.openRecords(kKanaFile, GenRecord::kLength)->read(serial));
    return {record.cutText(l.first, l.firstWidth),
            record.fullWidthText(l.first, l.firstWidth),
            record.cutText(l.second, l.secondWidth),
            record.fullWidthText(l.second, l.secondWidth),
            gen.gou(),
            gen.ban(),
            gen.gouValue(),
            gen.banValue()};
}

QString kanjiReference(const VRDBK1 &m, const Verse &v)
{
    // The kanji numeral of the part, then 号, then the verse number as stored in the record.
    return m.kanji_numerals(v.gouValue) + QStringLiteral("号") + v.ban;
}

} // namespace

const QString &recordFileOf(Rendering rendering)
{
    return *layoutOf(rendering).file;
}

QString searchTermFor(Rendering rendering, const QString &typed)
{
    return isUpperCased(rendering) ? typed.toUpper() : typed;
}

std::optional<QString> unreadableFileFor(const common::DataFolder &folder, Rendering rendering)
{
    const Layout l = layoutOf(rendering);
    // Only isOpen on the opened record file is checked, so the different reasons a file cannot be
    // read are not told apart.
    if (folder.openRecords(*l.file, l.length)->isOpen())
        return std::nullopt;
    return *l.file;
}

std::vector<int> termSearch(const common::DataFolder &folder, Rendering rendering, const QString &term)
{
    const Layout l = layoutOf(rendering);
    const auto file = folder.openRecords(*l.file, l.length);
    std::vector<int> hits;
    // Every serial from 1 to 1711 is read in turn, so the hits come out in ascending order without
    // sorting.
    for (int serial = 1; serial <= kVerseCount; ++serial) {
        const common::Record r = file->read(serial);
        // The two fields are joined before matching, so a match may run from the first field into
        // the second.
        QString haystack = r.fullWidthText(l.first, l.firstWidth) + r.fullWidthText(l.second, l.secondWidth);
        // Only the record text is upper-cased here. For romaji and English to match, the term must
        // already be upper-cased by searchTermFor.
        if (isUpperCased(rendering))
            haystack = haystack.toUpper();
        if (haystack.contains(term))
            hits.push_back(serial);
    }
    return hits;
}

VerseNumber verseNumber(const common::DataFolder &folder, int serial)
{
    const GenRecord gen(folder.openRecords(kKanaFile, GenRecord::kLength)->read(serial));
    return {gen.gouValue(), gen.banValue()};
}

QStringList hitLines(const VRDBK1 &m, const std::vector<int> &hits, Rendering display)
{
    QStringList lines;
    for (int serial : hits) {
        const Verse v = readVerse(m.folder(), serial, display);
        // Three lines per verse, which hitOfLine relies on: row 4 is the second line of hit 2.
        lines << v.firstFull << v.secondFull;
        switch (display) {
        case Rendering::Kana:
            // The reference line is indented by 40, 35, 50 or 60 spaces depending on the
            // rendering.
            lines << QString(40, u' ') + kanjiReference(m, v);
            break;
        case Rendering::Kanji:
            lines << QString(35, u' ') + kanjiReference(m, v);
            break;
        case Rendering::Romaji:
            lines << QString(50, u' ') + v.gou + QStringLiteral("-") + v.ban;
            break;
        case Rendering::English:
            lines << QString(60, u' ') + v.gou + QStringLiteral("-") + v.ban;
            break;
        }
    }
    return lines;
}

HitDetail hitDetail(const VRDBK1 &m, int serial, Rendering display)
{
    // The second rendering is kanji when the list shows kana, and kana for every other display.
    const Verse second = readVerse(m.folder(), serial, display == Rendering::Kana ? Rendering::Kanji : Rendering::Kana);
    // The label is the cut first field, four spaces, then the full second field; the commentary is
    // looked up by the kana record's numbers.
    return {second.firstCut + QStringLiteral("    ") + second.secondFull,
            m.kaisetu_text(second.gouValue, second.banValue)};
}

QString clipboardBlock(const VRDBK1 &m, int serial, Rendering display)
{
    const Verse v = readVerse(m.folder(), serial, display);
    if (display == Rendering::Kana || display == Rendering::Kanji)
        return v.firstCut + kCrLf + v.secondCut + kCrLf + QString(40, u' ') + kanjiReference(m, v) + kCrLf + kCrLf;
    return v.firstFull + kCrLf + v.secondFull + v.gou + QStringLiteral("-") + v.ban + kCrLf + kCrLf;
}

QString fileBlock(const VRDBK1 &m, int serial, Rendering display)
{
    // Romaji and English write the same block to the file as to the clipboard. Kana and kanji use
    // full fields, and the reference follows the second field with no indent or line of its own.
    if (display == Rendering::Romaji || display == Rendering::English)
        return clipboardBlock(m, serial, display);
    const Verse v = readVerse(m.folder(), serial, display);
    return v.firstFull + kCrLf + v.secondFull + kanjiReference(m, v) + kCrLf + kCrLf;
}

bool removeHit(std::vector<int> &hits, int position)
{
    // position is 1-based: with three hits, positions 1 to 3 are accepted.
    if (position < 1 || position > int(hits.size()))
        return false;
    hits.erase(hits.begin() + (position - 1));
    return true;
}

bool insertPreviousVerse(std::vector<int> &hits, int position)
{
    if (position < 1 || position > int(hits.size()))
        return false;
    const int v = hits[size_t(position - 1)];
    // Refused for serial 1, which has no predecessor, and when the previous verse is already
    // anywhere in the list, so this edit never adds a duplicate.
    if (v <= 1 || std::find(hits.begin(), hits.end(), v - 1) != hits.end())
        return false;
    // Inserted before the hit: [10, 20] at position 2 becomes [10, 19, 20].
    hits.insert(hits.begin() + (position - 1), v - 1);
    return true;
}

bool insertNextVerse(std::vector<int> &hits, int position)
{
    if (position < 1 || position > int(hits.size()))
        return false;
    const int v = hits[size_t(position - 1)];
    if (v >= kVerseCount || std::find(hits.begin(), hits.end(), v + 1) != hits.end())
        return false;
    // Inserted after the hit: [10, 20] at position 1 becomes [10, 11, 20].
    hits.insert(hits.begin() + position, v + 1);
    return true;
}

std::optional<QString> exportFilePath(QString &folder, const QString &searchTerm, Rendering display)
{
    // An empty folder stays empty: joined with a separator it would be the root.
    if (!common::trimBlanks(folder).isEmpty())
        folder = common::withTrailingSeparator(folder);
    // The term names a file in the export folder and nothing else.
    const QString name = common::trimBlanks(searchTerm);
    if (name.isEmpty())
        return std::nullopt;
    // The trimmed term followed by the rendering's enum value: the term "ABC" in romaji gives
    // ABC3.TXT.
    return common::exportPath(folder, name + QString::number(int(display)) + QStringLiteral(".TXT"));
}

bool writeExport(const VRDBK1 &m, const QString &path, const std::vector<int> &hits, Rendering display)
{
    common::TextWriter writer(path);
    // A file that cannot be opened writes nothing; otherwise the result of commit decides the
    // return value.
    if (!writer.open())
        return false;
    for (int serial : hits)
        writer.write(fileBlock(m, serial, display));
    return writer.commit();
}

void convertPairDigits(QString &part, QString &verse)
{
    // When both numbers read as nonzero, nothing is rewritten.
    if (common::readDecimal(part) != 0 && common::readDecimal(verse) != 0)
        return;
    const auto rewrite = [](const QString &answer) {
        QString out;
        for (QChar c : answer)
            out += (c >= QChar(0xFF10) && c <= QChar(0xFF19)) ? QChar(u'0' + (c.unicode() - 0xFF10)) : QChar(u'0');
        return out;
    };
    part = rewrite(part);
    verse = rewrite(verse);
}

std::optional<int> rangeNumber(const QString &answer)
{
    const double value = common::readDecimal(answer);
    if (value <= 0)
        return std::nullopt;
    // Rounded by std::round, so 2.5 gives 3, then capped at 1e9 before the conversion to int.
    return int(qMin(std::round(value), 1e9));
}

} // namespace verseindex
