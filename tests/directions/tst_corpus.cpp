/*
 * Tests the directions corpus search and the files around it. A corpus is CP932 text made of
 * records: a first line, a second line, body lines, and a line holding only "/", with empty lines
 * allowed between records. searchCorpus and searchCorpusBytes fill a vector of Entry and report
 * Found, NothingFound, TooMany or Failed. Many cases compare this search with simpleSearch, a
 * plain decode-and-compare reference, over hand-made, random and multi-piece corpora, with care
 * for bytes that could match across character boundaries. The rest covers registered and narrowing
 * files, work file names, the DIR.PEL editor settings, and export text.
 */
#include "directions/corpus.h"
#include "directions/listfiles.h"
#include "directions/workfiles.h"

#include "settings/editorsettings.h"

#include "common/cp932.h"
#include "common/filenames.h"
#include "support/fixtures.h"
#include "common/safefile.h"
#include "common/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QRandomGenerator>
#include <QTest>

using namespace directions;

class tst_Corpus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void search_data();
    void search();
    void entryTexts();
    void failures_data();
    void failures();
    void falseMatchAcrossCharacters();
    void doubleByteForms_data();
    void againstSimpleSearch_data();
    void againstSimpleSearch();
    void randomCorporaAgainstSimpleSearch();
    void largeCorpora_data();
    void largeCorpora();
    void doubleByteForms();
    void capacity();
    void rewrittenInPlaceIsReadAgain();
    void registeredRoundTrip();
    void narrowingFileIsACorpus();
    void exportTexts();
    void exportFolder_data();
    void exportFolder();
    void workFileNames_data();
    void workFileNames();
    void startSettings_data();
    void startSettings();
    void settingsFile_data();
    void settingsFile();

private:
    QString write(const QStringList &lines);
    QTemporaryDir m_dir;
    int m_files = 0;
};

QString tst_Corpus::write(const QStringList &lines)
{
    // Every call writes a new file (c1.pel, c2.pel, ...), so no search reads a file that an
    // earlier case wrote under the same name.
    const QString path = m_dir.filePath(QStringLiteral("c%1.pel").arg(++m_files));
    testsupport::writeLines(path, lines);
    return path;
}

namespace {
QStringList corpus()
{
    // Two records after two empty lines. The first has an empty second line and the body 本文の始め, an
    // empty line, 行末と, 行頭の話. The second has 要旨 as its second line and one body line. Two empty
    // lines trail the last "/".
    return {"",  "",           "一月の指図", "",         "本文の始め", "", "行末と", "行頭の話",
            "/", "二月の指図", "要旨",       "月の本文", "/",          "", ""};
}
} // namespace

void tst_Corpus::search_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<QStringList>("lines");
    // A list line is the first line, then the second line inside 《 》; an empty second line gives
    // "《  》".
    QTest::newRow("body") << "本文" << QStringList{"一月の指図 《  》", "二月の指図 《 要旨 》"};
    // Lines are joined without a break, so "行末と" and "行頭の話" together hold "行末と行頭".
    QTest::newRow("across a line end") << "行末と行頭" << QStringList{"一月の指図 《  》"};
    // The first and second lines are joined too: "二月の指図" + "要旨" holds "指図要旨".
    QTest::newRow("first and second line joined") << "指図要旨" << QStringList{"二月の指図 《 要旨 》"};
    // "月" occurs several times in each record, yet each record is listed once.
    QTest::newRow("once per record") << "月" << QStringList{"一月の指図 《  》", "二月の指図 《 要旨 》"};
    QTest::newRow("nothing") << "三月" << QStringList{};
    // A term that cannot be written in CP932 finds nothing; it does not fail the search.
    QTest::newRow("no CP932 form") << "caf\u00E9" << QStringList{};
}

void tst_Corpus::search()
{
    QFETCH(QString, term);
    QFETCH(QStringList, lines);
    std::vector<Entry> hits;
    const SearchResult result = searchCorpus(write(corpus()), term, hits);
    QCOMPARE(result, lines.isEmpty() ? SearchResult::NothingFound : SearchResult::Found);
    QStringList found;
    for (const Entry &e : hits)
        found << e.listLine();
    QCOMPARE(found, lines);
}

void tst_Corpus::entryTexts()
{
    std::vector<Entry> hits;
    QCOMPARE(searchCorpus(write(corpus()), "一月", hits), SearchResult::Found);
    // The body text starts with the first line in 【】 and ends every line with CRLF; the empty body
    // line between 本文の始め and 行末と is kept.
    QCOMPARE(hits[0].bodyText(), QStringLiteral("【一月の指図】\r\n\r\n\r\n本文の始め\r\n\r\n行末と\r\n行頭の話\r\n"));
    // The list line's width is known without making it, for a hit and for
    // an entry of a registered file, half-width kana and all.
    QCOMPARE(
        searchCorpusBytes(common::cp932::encode(QStringLiteral("ﾌｧｲﾙの話\r\n要旨ａ\r\n本文\r\n/\r\n")), "話", hits),
        SearchResult::Found);
    for (const Entry &e : {hits[0], Entry(QStringLiteral("ﾌｧｲﾙ 《 a 》"), QString())})
        QCOMPARE(e.listCells(), common::cp932::cells(e.listLine()));
}

void tst_Corpus::failures_data()
{
    QTest::addColumn<QStringList>("file");
    // A record that never reaches "/" fails the whole search, and so does a first line with no
    // second line after it.
    QTest::newRow("cut off before /") << QStringList{"一月", "要旨", "本文"};
    QTest::newRow("first line at the end") << QStringList{"一月", "要旨", "/", "二月"};
}

void tst_Corpus::failures()
{
    QFETCH(QStringList, file);
    std::vector<Entry> hits;
    QCOMPARE(searchCorpus(write(file), "月", hits), SearchResult::Failed);
    // A file that does not exist fails too.
    QCOMPARE(searchCorpus(m_dir.filePath("missing.pel"), "月", hits), SearchResult::Failed);
}

void tst_Corpus::falseMatchAcrossCharacters()
{
    // "ア" (83 41) followed by "ァ" (83 40): the bytes 41 83 are "A" and a
    // lead byte, which must not match the term "A" followed by anything.
    QByteArray bytes = "X\r\n\r\n";
    bytes += common::cp932::encode(QStringLiteral("アァ"));
    bytes += "\r\n/\r\n";
    std::vector<Entry> hits;
    // The term "A@" is the bytes 41 40 which stand inside "ア" + "ァ" only
    // across a character boundary.
    QCOMPARE(searchCorpusBytes(bytes, QStringLiteral("A@"), hits), SearchResult::NothingFound);
    // The same character, as a whole, is found.
    QCOMPARE(searchCorpusBytes(bytes, QStringLiteral("ァ"), hits), SearchResult::Found);
}

void tst_Corpus::doubleByteForms_data()
{
    // Characters that code page 932 holds twice (or three times) are found in
    // every form, as a search over decoded text finds them.
    QTest::addColumn<QByteArray>("body"); // record body bytes
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("found");
    const QByteArray hashi = QByteArray::fromHex("8BB4"); // 橋
    QTest::newRow("髙 as EE E0") << QByteArray::fromHex("EEE0") + hashi << QStringLiteral("髙橋") << true;
    QTest::newRow("髙 as FB FC") << QByteArray::fromHex("FBFC") + hashi << QStringLiteral("髙橋") << true;
    QTest::newRow("∵ as 87 9A") << QByteArray::fromHex("879A") << QStringLiteral("∵") << true;
    QTest::newRow("∵ as 81 E6") << QByteArray::fromHex("81E6") << QStringLiteral("∵") << true;
    QTest::newRow("∵ as FA 5B") << QByteArray::fromHex("FA5B") << QStringLiteral("∵") << true;
    QTest::newRow("Ⅰ as 87 54") << QByteArray::fromHex("8754") << QStringLiteral("Ⅰ") << true;
    QTest::newRow("Ⅰ as FA 4A") << QByteArray::fromHex("FA4A") << QStringLiteral("Ⅰ") << true;
    QTest::newRow("￢ as EE F9") << QByteArray::fromHex("EEF9") << QStringLiteral("￢") << true;
    QTest::newRow("mixed forms") << QByteArray::fromHex("EEE0FA4A879A") << QStringLiteral("髙Ⅰ∵") << true;
    QTest::newRow("another character") << QByteArray::fromHex("8755") << QStringLiteral("Ⅰ") << false;
    // A trail byte and the next lead byte never pass for a character.
    QTest::newRow("across characters") << QByteArray::fromHex("82A0879A") << QStringLiteral("∵") << true;
    QTest::newRow("form split over characters") << QByteArray::fromHex("8387") + "\x9A" << QStringLiteral("∵") << false;
}

void tst_Corpus::doubleByteForms()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, term);
    QFETCH(bool, found);
    // The body becomes one record, with "first" and "second" as its first two lines.
    const QByteArray corpus = "first\r\nsecond\r\n" + body + "\r\n/\r\n";
    std::vector<Entry> hits;
    QCOMPARE(searchCorpusBytes(corpus, term, hits) == SearchResult::Found, found);
    // The byte search must agree with a plain contains() over the decoded body, case by case.
    QCOMPARE(common::cp932::decode(body).contains(term), found);
}

namespace {

// The search as first written: every record's lines read and decoded one
// by one, joined, and compared as text. The fast search must list the same
// records.
QStringList simpleSearch(const QByteArray &bytes, const QString &term)
{
    // Reads line by line through TextReader and returns {"<failed>"} for any malformed record,
    // matching what fastSearch returns on Failed.
    QStringList found;
    common::TextReader lines(bytes);
    while (!lines.atEnd()) {
        QByteArrayView first = lines.readRawLine();
        // Empty lines between records are skipped.
        while (first.isEmpty() && !lines.atEnd())
            first = lines.readRawLine();
        // Only empty lines were left, so the corpus ended cleanly.
        if (first.isEmpty())
            break;
        // A first line at the very end has no second line, so the corpus is malformed.
        if (lines.atEnd())
            return {"<failed>"};
        const QByteArrayView second = lines.readRawLine();
        QString joined = common::cp932::decode(first) + common::cp932::decode(second);
        bool ended = false;
        while (!lines.atEnd()) {
            const QByteArrayView line = lines.readRawLine();
            // Only a line that is exactly "/" closes a record; "a/b" or "//" are body text.
            if (line == "/") {
                ended = true;
                break;
            }
            joined += common::cp932::decode(line);
        }
        if (!ended)
            return {"<failed>"};
        // First, second and body lines are joined without separators. A term can span a line end
        // but never two records.
        if (joined.contains(term))
            found << common::cp932::decode(first) + QStringLiteral(" 《 ") + common::cp932::decode(second)
                    + QStringLiteral(" 》");
    }
    return found;
}

QStringList fastSearch(const QByteArray &bytes, const QString &term)
{
    std::vector<Entry> hits;
    // TooMany is not told apart here, only Failed, which both searches report the same way.
    if (searchCorpusBytes(bytes, term, hits) == SearchResult::Failed)
        return {"<failed>"};
    QStringList found;
    for (const Entry &e : hits)
        found << e.listLine();
    return found;
}

} // namespace

void tst_Corpus::againstSimpleSearch_data()
{
    QTest::addColumn<QByteArray>("corpus");
    QTest::addColumn<QString>("term");
    const QByteArray a = QByteArray::fromHex("8341"); // ア: its trail byte is "A"
    QTest::newRow("across a line end") << QByteArray("f\r\ns\r\nab\r\ncd\r\n/\r\n") << "bc";
    QTest::newRow("across first and second line") << QByteArray("fx\r\nyz\r\n/\r\n") << "xy";
    QTest::newRow("across an empty body line") << QByteArray("f\r\ns\r\nab\r\n\r\ncd\r\n/\r\n") << "bc";
    QTest::newRow("first byte of the corpus") << QByteArray("xf\r\ns\r\n/\r\n") << "xf";
    // The last "/" has no line end after it.
    QTest::newRow("last byte, no line end") << QByteArray("f\r\ns\r\nbody!\r\n/") << "y!";
    // "x" ends one record and "y" begins the next; no match may span them.
    QTest::newRow("not across records") << QByteArray("f\r\nsx\r\n/\r\nyf\r\ns\r\n/\r\n") << "xy";
    QTest::newRow("trail byte is an ASCII letter") << QByteArray("f\r\ns\r\n" + a + "B\r\n/\r\n") << "AB";
    QTest::newRow("after a lone lead byte") << QByteArray("f\r\ns\r\nx\x81\r\nAB\r\n/\r\n") << "AB";
    QTest::newRow("lead byte closing a line") << QByteArray("f\r\ns\r\n\x83\r\nAB\r\n/\r\n") << "B";
    QTest::newRow("lone lead byte closing the last record") << QByteArray("f\r\ns\r\nab\x88\r\n/") << "b";
    // The literal is split after "\xB1" so that the "f" which follows is not read as part of the
    // hex escape.
    QTest::newRow("lone lead byte, next record's first byte") << QByteArray("f\r\ns\r\nx\x88\r\n/\r\n\xB1"
                                                                            "f\r\ns\r\n/\r\n")
                                                              << QStringLiteral("ｱf");
    QTest::newRow("double forms") << QByteArray("f\r\ns\r\n" + QByteArray::fromHex("EEE0879A") + "\r\n/\r\n") << "髙∵";
    // The second record starts after an empty line; the third has an empty second line and "x" as
    // its first.
    QTest::newRow("a term in many records")
        << QByteArray("a\r\nb\r\nx\r\n/\r\n\r\nc\r\nx\r\n/\r\nx\r\n\r\n/\r\n") << "x";
    // A lead byte that ends a line stays a character of its own.
    const QByteArray strayLead = QByteArray::fromHex("9372928688") + "\r\n" + QByteArray::fromHex("B1")
        + common::cp932::encode(QStringLiteral("以下"));
    QTest::newRow("stray lead byte, term across") << QByteArray("f\r\ns\r\n" + strayLead + "\r\n/\r\n") << "鯵";
    QTest::newRow("stray lead byte, term after") << QByteArray("f\r\ns\r\n" + strayLead + "\r\n/\r\n") << "ｱ以下";
    QTest::newRow("stray lead byte in the first line")
        << QByteArray(QByteArray::fromHex("88") + "\r\n" + QByteArray::fromHex("B1") + "\r\n/\r\n") << "ｱ";
    QTest::newRow("stray lead byte, empty line between")
        << QByteArray("f\r\n" + QByteArray::fromHex("88") + "\r\n\r\n" + QByteArray::fromHex("B1") + "\r\n/\r\n")
        << "鯵";
    // Candidates off the characters all through a long line.
    QByteArray longLine;
    // 20000 repeats give a line of 80000 bytes in which false candidates occur all the way along.
    for (int i = 0; i < 20000; ++i)
        longLine += common::cp932::encode(QStringLiteral("ャA"));
    QTest::newRow("long line of ャA, term ア") << QByteArray("f\r\ns\r\n" + longLine + "\r\n/\r\n") << "ア";
    QTest::newRow("long line of ャA, term ャ") << QByteArray("f\r\ns\r\n" + longLine + "\r\n/\r\n") << "ャ";
    // The second record is cut off, so both searches fail.
    QTest::newRow("record cut off") << QByteArray("f\r\ns\r\nx\r\n/\r\nf\r\ns\r\nx") << "x";
}

void tst_Corpus::againstSimpleSearch()
{
    QFETCH(QByteArray, corpus);
    QFETCH(QString, term);
    QCOMPARE(fastSearch(corpus, term), simpleSearch(corpus, term));
}

void tst_Corpus::randomCorporaAgainstSimpleSearch()
{
    // Pieces that make tricky neighbours: a trail byte that is a letter, lone
    // lead bytes, characters held in two forms, line ends of both kinds.
    const QList<QByteArray> pieces = {"A",
                                      "B",
                                      "a",
                                      "/",
                                      QByteArray::fromHex("8341"),
                                      QByteArray::fromHex("81"),
                                      QByteArray::fromHex("879A"),
                                      QByteArray::fromHex("81E6"),
                                      QByteArray::fromHex("EEE0"),
                                      QByteArray::fromHex("FBFC"),
                                      QByteArray::fromHex("82A0"),
                                      QByteArray::fromHex("B1")};
    // A fixed seed makes every round the same on each run, so a failing corpus can be reproduced.
    QRandomGenerator random(20261213);
    for (int round = 0; round < 300; ++round) {
        QByteArray corpus;
        const int records = 1 + int(random.bounded(6));
        for (int r = 0; r < records; ++r) {
            if (random.bounded(3) == 0)
                corpus += "\r\n";
            const int lines = 2 + int(random.bounded(4));
            for (int l = 0; l < lines; ++l) {
                QByteArray line;
                // The first line gets at least one piece, because an empty first line would be
                // skipped as a gap between records.
                const int length = (l == 0 ? 1 : 0) + int(random.bounded(5));
                for (int k = 0; k < length; ++k)
                    line += pieces[int(random.bounded(pieces.size()))];
                // A line of exactly "/" would close the record early, so it is doubled.
                if (line == "/")
                    line = "//";
                // One line in four ends with a bare LF instead of CRLF.
                corpus += line + (random.bounded(4) == 0 ? "\n" : "\r\n");
            }
            corpus += "/\r\n";
        }
        const QString text = common::cp932::decode(corpus);
        for (int t = 0; t < 5; ++t) {
            const int from = int(random.bounded(text.size()));
            QString term = text.mid(from, 1 + int(random.bounded(3)));
            // Joined record text holds no line breaks, so these are removed from the term, along
            // with U+FFFD; a term left empty is skipped.
            term.remove(QChar(0xFFFD));
            term.remove(u'\r');
            term.remove(u'\n');
            if (term.isEmpty())
                continue;
            QCOMPARE(fastSearch(corpus, term), simpleSearch(corpus, term));
        }
    }
}

namespace {

// Filler records up to exactly `offset` bytes of the corpus.
void padTo(QByteArray &corpus, qsizetype offset)
{
    // Appends filler records until the corpus is exactly offset bytes long. Nothing happens if it
    // is already that long.
    while (corpus.size() < offset) {
        const qsizetype left = offset - corpus.size();
        QByteArray record = "f\r\ns\r\n";
        // A filler record is 6 bytes before the body and 5 after it, so its body is what is left
        // minus 11, capped at 70; with plenty left, records are 81 bytes.
        const qsizetype body = std::clamp<qsizetype>(left - record.size() - 5, 0, 70);
        record += QByteArray(body, 'z') + "\r\n/\r\n";
        // If what would remain is 1 to 11 bytes (too little for another record), line feeds fill
        // the rest instead. For example, left 90 gives a record of 81 bytes and leaves 9, so 90
        // line feeds are written.
        if (left - record.size() < 12 && left != record.size())
            record = QByteArray(left, '\n'); // empty lines between records
        corpus += record;
    }
}

} // namespace

void tst_Corpus::largeCorpora_data()
{
    // Corpora read in several pieces: what falls on a piece's end must be
    // found as in one piece.
    QTest::addColumn<QByteArray>("corpus");
    QTest::addColumn<QString>("term");
    // The size of one read piece; the offsets below are placed relative to it.
    const qsizetype piece = kReadPiece;
    // Pads so that before ends and after begins exactly at byte offset at, then pads on to total.
    const auto build = [&](qsizetype at, const QByteArray &before, const QByteArray &after, qsizetype total) {
        QByteArray corpus;
        padTo(corpus, at - before.size());
        corpus += before + after;
        padTo(corpus, total);
        return corpus;
    };
    const qsizetype many = 5 * piece + 333; // read ahead on a thread
    const qsizetype few = 2 * piece + 333;
    for (const qsizetype total : {few, many}) {
        const QString size = total == few ? QStringLiteral(", few pieces") : QStringLiteral(", many pieces");
        QTest::newRow(qPrintable("CR and LF in two pieces" + size))
            << build(piece + 1, "f\r\ns\r\nxy\r", "\nzw\r\n/\r\n", total) << "yz";
        QTest::newRow(qPrintable("term in two pieces" + size))
            << build(2 * piece + 3, "f\r\ns\r\nab" + common::cp932::encode(QStringLiteral("井戸")).left(3),
                     common::cp932::encode(QStringLiteral("井戸")).mid(3) + "\r\n/\r\n", total)
            << "b井戸";
        QTest::newRow(qPrintable("lead byte ending a piece" + size))
            << build(piece, "f\r\ns\r\nq" + QByteArray::fromHex("88"), QByteArray::fromHex("B1") + "\r\n/\r\n", total)
            << "鯵";
        QTest::newRow(qPrintable("record ending on a piece's end" + size))
            << build(piece, "f\r\ns\r\nlast\r\n/\r\n", "first\r\ns\r\n/\r\n", total) << "st";
        QTest::newRow(qPrintable("slash line in two pieces" + size))
            << build(piece + 1, "f\r\ns\r\nxy\r\n/", "\r\nnext\r\ns\r\nxy\r\n/\r\n", total) << "xy";
        // "f\r\ns\r\nx" is 7 bytes ending at total - 9. Padding the last 9 bytes gives 9 line
        // feeds and no "/", so both searches fail.
        QTest::newRow(qPrintable("cut off at the end" + size)) << build(total - 9, "f\r\ns\r\nx", "", total) << "x";
    }
    // Longer than the room a piece keeps for the record before it, and
    // longer than a piece.
    for (const qsizetype length : {qsizetype(200 * 1024), 3 * piece + 7}) {
        const QByteArray line(length, 'k');
        const QString name
            = length > piece ? QStringLiteral("record longer than a piece") : QStringLiteral("record of 200 KB");
        QTest::newRow(qPrintable(name + ", term at its end"))
            << build(piece - 10, "f\r\ns\r\n", line + "ab\r\ncd\r\n/\r\nnext\r\nbc\r\n/\r\n", many) << "kab";
        QTest::newRow(qPrintable(name + ", term after it"))
            << build(piece - 10, "f\r\ns\r\n", line + "\r\n/\r\nnext\r\nbc\r\n/\r\n", many) << "xtbc";
        QTest::newRow(qPrintable(name + ", cut off"))
            << build(piece - 10, "f\r\ns\r\n", line, piece - 10 + 6 + length) << "k";
    }
}

void tst_Corpus::largeCorpora()
{
    QFETCH(QByteArray, corpus);
    QFETCH(QString, term);
    const QStringList expected = simpleSearch(corpus, term);
    QCOMPARE(fastSearch(corpus, term), expected);
    // The same read from a file.
    const QString path = m_dir.filePath(QStringLiteral("large.pel"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The same corpus is written to a file so searchCorpus reads it in pieces from disk.
    QCOMPARE(file.write(corpus), corpus.size());
    file.close();
    std::vector<Entry> hits;
    const SearchResult result = searchCorpus(path, term, hits);
    QStringList found;
    for (const Entry &e : hits)
        found << e.listLine();
    // Failed is mapped to the same "<failed>" list that simpleSearch returns.
    QCOMPARE(result == SearchResult::Failed ? QStringList{"<failed>"} : found, expected);
    QVERIFY2(!expected.isEmpty(), "the row must find something or fail");
}

void tst_Corpus::capacity()
{
    QStringList file;
    // One record more than a set holds: each record is 記録 and a number, an empty second line and
    // "/".
    for (int i = 0; i < kMaxHitsPerSet + 1; ++i)
        file << QStringLiteral("記録%1").arg(i) << ""
             << "/";
    std::vector<Entry> hits;
    // One more than a set holds: every hit is given, to be counted.
    QCOMPARE(searchCorpus(write(file), "記録", hits), SearchResult::TooMany);
    QCOMPARE(int(hits.size()), kMaxHitsPerSet + 1);
    // Three removals drop the last record, leaving exactly kMaxHitsPerSet.
    file.removeLast();
    file.removeLast();
    file.removeLast();
    QCOMPARE(searchCorpus(write(file), "記録", hits), SearchResult::Found);
    QCOMPARE(int(hits.size()), kMaxHitsPerSet);
}

void tst_Corpus::rewrittenInPlaceIsReadAgain()
{
    // The same path, the same file, the same size, its time stamp put back
    // (a coarse file system, a copy that keeps times): the next search reads
    // what the file holds now, not the kept snapshot.
    QTemporaryDir dir;
    const QString path = dir.filePath("pellor.pel");
    const auto write = [&](const QString &body) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite)); // in place: no new file
        f.resize(0);
        // "甲" and "乙" are each one two-byte CP932 character, so the file keeps the same size
        // across both writes.
        f.write(common::cp932::encode("一月の指図\r\n\r\n" + body + "\r\n/\r\n"));
        QVERIFY(f.flush());
        // The modification time is set to the same fixed value after each write, so size and time
        // alone cannot show that the file changed.
        f.setFileTime(QDateTime::fromSecsSinceEpoch(1700000000), QFileDevice::FileModificationTime);
    };
    write("甲の話");
    std::vector<Entry> hits;
    QCOMPARE(searchCorpus(path, "甲", hits), SearchResult::Found);
    write("乙の話");
    QCOMPARE(searchCorpus(path, "甲", hits), SearchResult::NothingFound);
    QCOMPARE(searchCorpus(path, "乙", hits), SearchResult::Found);
}

void tst_Corpus::registeredRoundTrip()
{
    std::vector<Entry> hits;
    searchCorpus(write(corpus()), "月", hits);
    const QString pld = m_dir.filePath("月.pld");
    // The registered file is stored in CP932 through replaceFile and then read back as lines.
    QVERIFY(common::replaceFile(pld, common::cp932::encode(registeredText(hits))));
    const QStringList stored = *common::readTextLines(pld);
    QCOMPARE(stored.mid(0, 4), (QStringList{"【一月の指図】", "", "", "本文の始め"}));
    const auto read = readRegistered(pld);
    QVERIFY(read.has_value());
    QCOMPARE(int(read->size()), 2);
    QCOMPARE((*read)[1].listLine(), QStringLiteral("【二月の指図】要旨"));
    // Empty body lines are dropped when a registered file is read back.
    QCOMPARE((*read)[0].bodyText(), QStringLiteral("【一月の指図】\r\n\r\n\r\n本文の始め\r\n行末と\r\n行頭の話\r\n"));
    // A "/" inside other text is body text.
    const QString slash = write({"【甲】", "乙", "", "a/b", "", "/", "", "【丙】", "", "/"});
    QCOMPARE(int(readRegistered(slash)->size()), 2);
}

void tst_Corpus::narrowingFileIsACorpus()
{
    std::vector<Entry> hits;
    searchCorpus(write(corpus()), "月", hits);
    const QString narrowing = m_dir.filePath("n.tmp");
    QVERIFY(common::replaceFile(narrowing, common::cp932::encode(narrowingText(hits))));
    std::vector<Entry> narrowed;
    // The narrowing file's first lines already carry 【】, which FirstLines::Bracketed accounts for.
    QCOMPARE(searchCorpus(narrowing, "要旨", narrowed, kSnapshotBudget, FirstLines::Bracketed), SearchResult::Found);
    QCOMPARE(int(narrowed.size()), 1);
    // The brackets appear once in the list line, not doubled.
    QCOMPARE(narrowed[0].listLine(), QStringLiteral("【二月の指図】 《 要旨 》"));
    // One pair of brackets in the body, as in the list line, and in what is
    // registered from it.
    QVERIFY2(narrowed[0].bodyText().startsWith(QStringLiteral("【二月の指図】\r\n要旨\r\n")),
             qPrintable(narrowed[0].bodyText()));
    QVERIFY(!registeredText(narrowed).contains(QStringLiteral("【【")));
    // A set keeps its own records: it shows the same without the file.
    const QString body = narrowed[0].bodyText();
    QVERIFY(QFile::remove(narrowing));
    QCOMPARE(narrowed[0].bodyText(), body);
}

void tst_Corpus::workFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("asNamed"); // the file is "name.tmp"
    QTest::newRow("a term") << QStringLiteral("伺い") << true;
    // CON, nul and COM1 get another file name; "com" alone is kept as named.
    QTest::newRow("CON") << QStringLiteral("CON") << false;
    QTest::newRow("nul") << QStringLiteral("nul") << false;
    QTest::newRow("COM1") << QStringLiteral("COM1") << false;
    QTest::newRow("com") << QStringLiteral("com") << true;
    QTest::newRow("a separator") << QStringLiteral("a/b") << false;
    // The boundary: a name of 246 characters is kept as given, one of 247 is not.
    QTest::newRow("long") << QString(246, u'a') << true;
    QTest::newRow("too long for a number") << QString(247, u'a') << false;
}

// The name made is the one judged: a device name gets another file.
void tst_Corpus::workFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, asNamed);
    QTemporaryDir dir;
    WorkFiles work(dir.path());
    // write returns an optional path, which is empty when the file could not be written.
    const auto path = work.write(name, "x");
    QVERIFY(path);
    QCOMPARE(QFileInfo(*path).fileName() == name + ".tmp", asNamed);
    QCOMPARE(QFileInfo(*path).absolutePath(), QDir(dir.path()).absolutePath());
    // Whatever name was chosen must still pass isSafeFileName.
    QVERIFY(common::isSafeFileName(QFileInfo(*path).fileName()));
}

void tst_Corpus::startSettings_data()
{
    QTest::addColumn<QString>("found"); // what stands at DIR.PEL
    QTest::addColumn<QString>("keptAs");
    QTest::addColumn<QString>("message");
    // With no DIR.PEL at all, defaults start silently and nothing is kept aside.
    QTest::newRow("missing") << "missing"
                             << ""
                             << "";
    QTest::newRow("readable") << "readable"
                              << ""
                              << "";
    // An unreadable file is kept as DIR.PEL.bak and then replaced with defaults.
    QTest::newRow("no comma") << "garbage"
                              << "DIR.PEL.bak"
                              << "DIR.PEL が読み込めないので DIR.PEL.bak として残し、初期値で作り直しました";
    // An existing DIR.PEL.bak is not overwritten; the unreadable file goes to DIR.PEL.bak(2).
    QTest::newRow("a .bak already there")
        << "garbage, bak"
        << "DIR.PEL.bak(2)"
        << "DIR.PEL が読み込めないので DIR.PEL.bak(2) として残し、初期値で作り直しました";
    // A folder at DIR.PEL is left in place; defaults apply for this run only.
    QTest::newRow("a folder") << "folder"
                              << ""
                              << "DIR.PEL が読み込めません。今回は初期値で起動します";
}

// An unreadable DIR.PEL is kept aside before the defaults are written.
void tst_Corpus::startSettings()
{
    QFETCH(QString, found);
    QFETCH(QString, keptAs);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath("DIR.PEL");
    const QByteArray garbage = "what the user had\r\n";
    const auto put = [](const QString &p, const QByteArray &bytes) {
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    if (found.startsWith("garbage"))
        put(path, garbage);
    if (found.endsWith("bak"))
        put(path + ".bak", "older\r\n");
    if (found == "readable")
        QVERIFY(settings::writeEditorSettings(path, {"/x", "/y"}));
    if (found == "folder")
        QVERIFY(QDir().mkdir(path));
    // Both default folders are the temporary folder, so a run on defaults shows up as dir.path().
    const settings::EditorSettings defaults{dir.path(), dir.path()};
    const auto start = settings::startEditorSettings(path, defaults);
    QCOMPARE(start.keptAs, keptAs);
    QCOMPARE(settings::unreadableSettingsMessage(start), message);
    QCOMPARE(start.values.exportFolder, found == "readable" ? QStringLiteral("/x") : dir.path());
    if (!keptAs.isEmpty()) {
        QFile kept(dir.filePath(keptAs));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), garbage);
    }
    // Except for the folder case, DIR.PEL must now read back with the export folder the start
    // used.
    if (found == "folder")
        QVERIFY(QFileInfo(path).isDir());
    else
        QCOMPARE(settings::readEditorSettings(path)->exportFolder, start.values.exportFolder);
    if (found.endsWith("bak")) {
        QFile older(path + ".bak");
        QVERIFY(older.open(QIODevice::ReadOnly));
        QCOMPARE(older.readAll(), QByteArray("older\r\n"));
    }
}

void tst_Corpus::exportTexts()
{
    const std::vector<Entry> entries{{"L1", "B1\r\n"}, {"L2", "B2\r\n"}};
    // The list export starts with an empty line; the full export puts an empty line after each
    // body; a single text gets one CRLF added.
    QCOMPARE(listLinesExportText(entries), QStringLiteral("\r\nL1\r\nL2\r\n"));
    QCOMPARE(allExportText(entries), QStringLiteral("B1\r\n\r\nB2\r\n\r\n"));
    QCOMPARE(singleExportText("T"), QStringLiteral("T\r\n"));
}

void tst_Corpus::exportFolder_data()
{
    const QString sep = QDir::separator();
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("prepared");
    QTest::newRow("plain") << "/data"
                           << "/data";
    QTest::newRow("trailing separator") << "/data" + sep << "/data";
    // A trailing separator is removed, so the root alone becomes an empty string.
    QTest::newRow("root") << sep << "";
}

void tst_Corpus::exportFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, prepared);
    QCOMPARE(exportFolderForFiles(folder), prepared);
}

void tst_Corpus::settingsFile_data()
{
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("editor");
    // Two quoted fields separated by a comma: the export folder, then the editor path.
    QTest::newRow("quoted") << QStringList{"\"/data/out\",\"/usr/bin/editor\""} << true << "/data/out"
                            << "/usr/bin/editor";
    // A comma inside quotes belongs to the field.
    QTest::newRow("comma in the folder") << QStringList{"\"/a,b\",\"/e\""} << true << "/a,b"
                                         << "/e";
    // A single field, or an empty file, is not valid.
    QTest::newRow("no comma") << QStringList{"\"/a\""} << false << ""
                              << "";
    QTest::newRow("empty") << QStringList{} << false << ""
                           << "";
}

void tst_Corpus::settingsFile()
{
    QFETCH(QStringList, file);
    QFETCH(bool, valid);
    QFETCH(QString, folder);
    QFETCH(QString, editor);
    const QString path = write(file);
    const auto s = settings::readEditorSettings(path);
    QCOMPARE(s.has_value(), valid);
    if (valid) {
        QCOMPARE(s->exportFolder, folder);
        QCOMPARE(s->editorPath, editor);
        // Writing the read values and reading them again must give the same folder.
        QVERIFY(settings::writeEditorSettings(path, *s));
        QCOMPARE(settings::readEditorSettings(path)->exportFolder, folder);
    }
}

QTEST_GUILESS_MAIN(tst_Corpus)
#include "tst_corpus.moc"
