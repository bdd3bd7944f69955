/*
 * Checks the files that demodata::generate writes into a temporary folder. The fixed-width record
 * files are checked for size, field layout and cross-references between files, and the text files
 * for their block structure. Every test function reads the one set made in initTestCase. The last
 * one generates again with the same arguments in a second folder and requires byte-identical
 * files. Record files are opened with their record length, and records are read by number starting
 * at 1.
 */
#include "support/fixtures.h"
#include "demodata/demodata.h"

#include "common/datafolder.h"
#include "common/numbers.h"
#include "common/recordfile.h"
#include "common/textfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <array>

using namespace common;

namespace {

// Verse counts per part, for 17 parts. They sum to 1711, the record count every verse file is
// sized for, and verseRecords walks them in this order.
const std::array<int, 17> kVerses = {74, 47, 149, 134, 88, 134, 111, 88, 64, 104, 80, 182, 120, 92, 90, 79, 75};

// One kana and the first index rank whose reading starts with it; its run lasts until the next
// start's rank.
struct Start
{
    QChar kana;
    int rank;
};

// The start ranks that the kana menus of the verse index carry.
const QList<Start> kUpper = {
    {u'あ', 1},    {u'い', 14},   {u'う', 201},  {u'え', 1703}, {u'か', 202},  {u'き', 219},  {u'く', 221},
    {u'け', 227},  {u'こ', 292},  {u'さ', 970},  {u'し', 982},  {u'す', 1054}, {u'せ', 1056}, {u'そ', 1097},
    {u'た', 1194}, {u'ち', 1262}, {u'つ', 1272}, {u'て', 1383}, {u'と', 1386}, {u'な', 1477}, {u'に', 1537},
    {u'ね', 1610}, {u'は', 1611}, {u'ひ', 1627}, {u'ほ', 1629}, {u'ま', 1632}, {u'み', 1642}, {u'む', 1651},
    {u'め', 1657}, {u'も', 1669}, {u'や', 1682}, {u'よ', 1687}, {u'り', 1697}, {u'わ', 1701}, {u'を', 1704},
};
// Both lists are in kana order, not rank order (in kUpper, え starts at 1703); kanaIndex sorts a
// copy by rank.
const QList<Start> kLower = {
    {u'あ', 1},    {u'い', 45},   {u'う', 113},  {u'え', 1658}, {u'か', 124},  {u'き', 253},  {u'く', 264},
    {u'け', 274},  {u'こ', 276},  {u'さ', 490},  {u'し', 515},  {u'す', 574},  {u'せ', 584},  {u'そ', 637},
    {u'た', 711},  {u'ち', 778},  {u'つ', 808},  {u'て', 918},  {u'と', 927},  {u'な', 1079}, {u'に', 1208},
    {u'ね', 1238}, {u'の', 1241}, {u'は', 1243}, {u'ひ', 1293}, {u'ふ', 1309}, {u'へ', 1314}, {u'ほ', 1315},
    {u'ま', 1336}, {u'み', 1369}, {u'む', 1461}, {u'め', 1495}, {u'も', 1508}, {u'や', 1548}, {u'ゆ', 1566},
    {u'よ', 1596}, {u'り', 1642}, {u'ろ', 1646}, {u'わ', 1647}, {u'を', 1661},
};

using testsupport::readBytes;

} // namespace

class tst_DemoData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void recordFileSizes_data();
    void recordFileSizes();
    void verseRecords();
    void pages();
    void kanaIndex_data();
    void kanaIndex();
    void commentaryBlocks();
    void glossary();
    void directions();
    void bookChapters_data();
    void bookChapters();
    void anecdotes();
    void songCommentary();
    void manuals();
    void sameArgumentsSameFiles();

private:
    QString path(const QString &name) const { return dataFilePath(name, QDir(m_dir.path())); }
    // The reading half of a general verse record: bytes 5 to 42 for the upper half and 43 to 74
    // for the lower half, as in verseRecords.
    QString genKana(const Record &r, bool upper) const { return upper ? r.cutText(5, 38) : r.cutText(43, 32); }

    QTemporaryDir m_dir;
};

void tst_DemoData::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    // Uses the same arguments and seed as testsupport::makeDemoData.
    QVERIFY2(demodata::generate({m_dir.path(), 1, 1}, &error), qPrintable(error));
}

void tst_DemoData::recordFileSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    // Each size is record count times record length: 1711 records in each verse file, and 477
    // pages of four 2-byte slots in PAGE.
    QTest::newRow("VRDBK") << "VRDBK.vdx" << qint64(1711 * 75);
    QTest::newRow("VRDBK2") << "VRDBK2.vdx" << qint64(1711 * 65);
    QTest::newRow("VRDBK3") << "VRDBK3.vdx" << qint64(1711 * 83);
    QTest::newRow("VRDBK4") << "VRDBK4.vdx" << qint64(1711 * 140);
    QTest::newRow("PAGE") << "PAGE.vdx" << qint64(477 * 8);
    QTest::newRow("PAG2") << "PAG2.vdx" << qint64(1711 * 2);
    QTest::newRow("KAMI") << "KAMI.vdx" << qint64(1711 * 2);
    QTest::newRow("SIMO") << "SIMO.vdx" << qint64(1711 * 2);
    // The book files hold 4185 and 1352 records of 66 bytes; bookChapters reads them at that
    // length.
    QTest::newRow("biography") << "brelin2.ran" << qint64(4185 * 66);
    QTest::newRow("doctrine") << "Halvenn教典.ran" << qint64(1352 * 66);
}

void tst_DemoData::recordFileSizes()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QCOMPARE(QFileInfo(path(name)).size(), size);
}

void tst_DemoData::verseRecords()
{
    // The four verse files are parallel: record n in each one belongs to the same verse.
    RecordFile gen(path("VRDBK.vdx"), 75), kanji(path("VRDBK2.vdx"), 65), romaji(path("VRDBK3.vdx"), 83),
        eigo(path("VRDBK4.vdx"), 140);
    QVERIFY(gen.open() && kanji.open() && romaji.open() && eigo.open());
    int serial = 0;
    // Serial numbers run across parts; for example, part 2 verse 1 is record 75, because part 1
    // has 74 verses.
    for (int part = 1; part <= 17; ++part) {
        for (int verse = 1; verse <= kVerses[size_t(part - 1)]; ++verse) {
            const Record g = gen.read(++serial);
            // General record layout: bytes 0 and 1 hold the part, 2 to 4 the verse, 5 to 42 the
            // upper reading and 43 to 74 the lower reading.
            QCOMPARE(g.number(0, 2), part);
            QCOMPARE(g.number(2, 3), verse);
            // Digits as text, right-aligned in their fields.
            QCOMPARE(g.wholeText(0, 2), QString::number(part).rightJustified(2));
            QCOMPARE(g.wholeText(2, 3), QString::number(verse).rightJustified(3));
            for (const QString &half : {g.cutText(5, 38), g.cutText(43, 32)}) {
                QVERIFY(!half.isEmpty());
                QVERIFY(half.size() <= 19);
            }
            // The lower half has a tighter limit of 16 characters on top of the shared limit of
            // 19.
            QVERIFY(g.cutText(43, 32).size() <= 16);
            // Nothing after the first blank: the cut reading is the whole half.
            QCOMPARE(g.wholeText(5, 38).trimmed(), g.cutText(5, 38));
            const Record k = kanji.read(serial);
            QVERIFY(!k.cutText(0, 34).isEmpty() && k.cutText(0, 34).size() <= 17);
            QVERIFY(!k.cutText(34, 31).isEmpty() && k.cutText(34, 31).size() <= 15);
            const Record r = romaji.read(serial);
            // All 83 bytes, padding included, must be printable ASCII, so padding must be spaces.
            const QByteArray ascii = r.field(0, 83);
            for (char c : ascii)
                QVERIFY(uchar(c) >= 0x20 && uchar(c) < 0x7F);
            QVERIFY(!r.wholeText(0, 45).trimmed().isEmpty());
            // Only the second 70 bytes of the 140-byte record are required to be non-blank.
            QVERIFY(!eigo.read(serial).wholeText(70, 70).trimmed().isEmpty());
        }
    }
    QCOMPARE(serial, 1711);
}

void tst_DemoData::pages()
{
    // Each PAGE record holds four 2-byte verse serials; PAG2 maps each serial back to a page.
    RecordFile page(path("PAGE.vdx"), 8), pag2(path("PAG2.vdx"), 2);
    QVERIFY(page.open() && pag2.open());
    // Pages whose first slot repeats the last verse of the page before.
    const QSet<int> runOver = {297, 299, 347, 369};
    QHash<int, int> pageOf;
    int expected = 1;
    for (int p = 1; p <= 477; ++p) {
        const Record r = page.read(p);
        bool blankSeen = false;
        int verses = 0;
        for (int slot = 0; slot < 4; ++slot) {
            const int serial = r.int16(slot * 2);
            // 1712, one past the last verse, marks an empty slot; any other out-of-range value
            // fails.
            if (serial < 1 || serial > 1711) {
                blankSeen = true;
                QVERIFY2(serial == 1712, "an empty slot names a record that reads blank");
                continue;
            }
            // Once a blank slot appears, no verse may follow it on the same page.
            QVERIFY2(!blankSeen, "slots are filled from the first");
            ++verses;
            // For example, if page 296 ends with verse s, page 297 starts with s again and
            // expected stays at s+1; the repeat is not written to pageOf, so PAG2 must name the
            // earlier page.
            if (slot == 0 && runOver.contains(p)) {
                // The verse that runs over from the page before stands again first.
                QCOMPARE(serial, expected - 1);
                QCOMPARE(pageOf.value(serial), p - 1);
                continue;
            }
            QCOMPARE(serial, expected);
            pageOf.insert(serial, p);
            ++expected;
        }
        QVERIFY2(verses > 0, qPrintable(QString("page %1 is empty").arg(p)));
        // A run-over page needs at least one new verse after the repeated one.
        if (runOver.contains(p))
            QVERIFY(verses >= 2);
    }
    // Every verse appeared exactly once as a new entry, and in serial order.
    QCOMPARE(expected, 1712);
    // PAG2 record s holds the page on which verse s first appears.
    for (int s = 1; s <= 1711; ++s)
        QCOMPARE(int(pag2.read(s).int16(0)), pageOf.value(s));
}

void tst_DemoData::kanaIndex_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("upper");
    QTest::newRow("upper halves") << "KAMI.vdx" << true;
    QTest::newRow("lower halves") << "SIMO.vdx" << false;
}

void tst_DemoData::kanaIndex()
{
    QFETCH(QString, file);
    QFETCH(bool, upper);
    // Each index record holds one 2-byte serial, the verse at that rank.
    RecordFile index(path(file), 2), gen(path("VRDBK.vdx"), 75);
    QVERIFY(index.open() && gen.open());
    // Indexed by rank 1 to 1711; slot 0 is unused.
    QVector<QChar> initial(1712);
    QSet<int> seen;
    for (int rank = 1; rank <= 1711; ++rank) {
        const int serial = index.read(rank).int16(0);
        QVERIFY(serial >= 1 && serial <= 1711);
        seen.insert(serial);
        initial[rank] = genKana(gen.read(serial), upper).at(0);
    }
    // 1711 distinct serials in 1711 ranks means the index is a permutation of all the verses.
    QCOMPARE(seen.size(), 1711);

    QList<Start> starts = upper ? kUpper : kLower;
    // After sorting, the starts form consecutive runs; for example, in kUpper わ covers ranks 1701
    // and 1702, え only 1703, and を 1704 to 1711.
    std::sort(starts.begin(), starts.end(), [](const Start &a, const Start &b) { return a.rank < b.rank; });
    for (int i = 0; i < starts.size(); ++i) {
        // The last run ends after rank 1711.
        const int end = i + 1 < starts.size() ? starts[i + 1].rank : 1712;
        for (int rank = starts[i].rank; rank < end; ++rank)
            QCOMPARE(initial[rank], starts[i].kana);
    }
}

void tst_DemoData::commentaryBlocks()
{
    TextReader reader;
    QVERIFY(reader.open(path("KAISETSU.VDX")));
    int blocks = 0;
    while (!reader.atEnd()) {
        QString heading;
        // Blank lines between blocks are skipped; blank lines after the last block would fail the
        // heading check.
        while (!reader.atEnd() && heading.isEmpty())
            heading = reader.readLine();
        QVERIFY(!heading.isEmpty());
        ++blocks;
        // Reads up to the block's closing "/" line, or to the end of the file.
        while (!reader.atEnd() && reader.readLine() != "/") {
        }
    }
    // One commentary block per verse.
    QCOMPARE(blocks, 1711);
}

void tst_DemoData::glossary()
{
    const auto lines = readTextLines(path("wendik.jtn"));
    QVERIFY(lines.has_value());
    // Category letters; an entry opens with a line holding exactly one of them.
    const QString letters = "YGHPCKD";
    QHash<QChar, int> perCategory;
    QSet<QString> headwords;
    QStringList related;
    QList<int> relatedCounts;
    bool titleSeen = false;
    int i = 0;
    for (; i < lines->size(); ++i) {
        const QString &line = lines->at(i);
        if (line == "*end")
            break;
        // Entry layout as built by testsupport::entry: letter, headword, reading, body lines, then
        // "/".
        if (line.size() == 1 && letters.contains(line[0])) {
            QVERIFY2(titleSeen, "the title line stands before the first entry");
            ++perCategory[line[0]];
            QVERIFY(i + 3 < lines->size());
            headwords.insert(lines->at(i + 1));
            QVERIFY(!lines->at(i + 2).isEmpty());
            int r = 0;
            // A body line must not look like an entry opener or the end marker, either of which
            // would mean a missing "/".
            for (i += 3; lines->at(i) != "/"; ++i) {
                const QString &body = lines->at(i);
                QVERIFY2(!(body.size() == 1 && letters.contains(body[0])), qPrintable(body));
                QVERIFY(body != "*end");
                // A cross-reference line starts with → and the rest of the line names another
                // headword.
                if (body.contains(u'→')) {
                    QVERIFY(body.startsWith(u'→'));
                    related.append(body.mid(1));
                    ++r;
                }
            }
            relatedCounts.append(r);
        } else if (line.contains("辞書")) {
            titleSeen = true;
        }
    }
    // Requires that the scan stopped at the *end line.
    QCOMPARE(lines->at(i), QString("*end"));
    for (QChar c : letters) {
        QVERIFY2(perCategory.value(c) > 0, qPrintable(QString(c)));
        QVERIFY2(perCategory.value(c) <= 1001, "every category list fits a glossary window");
    }
    const int total = int(relatedCounts.size());
    // Counts entries, one per element of relatedCounts.
    QVERIFY(total >= 2000 && total <= 5001);
    // Exactly one entry has the largest number of cross-references, 11, and at least one entry has
    // 10.
    QCOMPARE(*std::max_element(relatedCounts.begin(), relatedCounts.end()), 11);
    QCOMPARE(relatedCounts.count(11), 1);
    QVERIFY(relatedCounts.count(10) >= 1);
    // This check runs after the scan, so a reference may name a headword defined later in the
    // file.
    for (const QString &term : related)
        QVERIFY2(headwords.contains(term), qPrintable(term));
}

void tst_DemoData::directions()
{
    TextReader reader;
    QVERIFY(reader.open(path("pellor.pel")));
    // At least 1 MiB of contents.
    QVERIFY(reader.contents().size() >= 1024 * 1024);
    int records = 0;
    // Records may be separated by blank lines; each has a first line other than "/", any second
    // line, and then lines up to a closing "/".
    while (!reader.atEnd()) {
        QString first;
        while (!reader.atEnd() && first.isEmpty())
            first = reader.readLine();
        // Trailing blank lines end the scan without counting a record.
        if (first.isEmpty())
            break;
        QVERIFY(first != "/");
        QVERIFY(!reader.atEnd());
        reader.readLine(); // the second line, whatever it holds
        bool ended = false;
        while (!reader.atEnd()) {
            if (reader.readLine() == "/") {
                ended = true;
                break;
            }
        }
        QVERIFY(ended);
        ++records;
    }
    QVERIFY(records > 100);
    // The last record's "/" line ends the file, followed by CR LF.
    QVERIFY(reader.contents().endsWith("/\r\n"));
}

void tst_DemoData::bookChapters_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("starts");
    QTest::addColumn<QStringList>("headings");
    // Record numbers on which each chapter heading appears, paired with the heading text; the
    // biography's headings put ideographic spaces between characters.
    QTest::newRow("biography") << "brelin2.ran" << QList<int>{1, 114, 263, 632, 830, 1260, 1730, 2011, 2858, 3763}
                               << QStringList{"第　一　章", "第　二　章", "第　三　章", "第　四　章", "第　五　章",
                                              "第　六　章", "第　七　章", "第　八　章", "第　九　章", "第　十　章"};
    QTest::newRow("doctrine") << "Halvenn教典.ran" << QList<int>{1, 172, 329, 479, 613, 741, 842, 981, 1122, 1237}
                              << QStringList{"第一章", "第二章", "第三章", "第四章", "第五章",
                                             "第六章", "第七章", "第八章", "第九章", "第十章"};
}

void tst_DemoData::bookChapters()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, starts);
    QFETCH(QStringList, headings);
    RecordFile book(path(file), 66);
    QVERIFY(book.open());
    int shortLines = 0;
    // recordCount comes from the file, so every record in the file is checked.
    for (qint64 n = 1; n <= book.recordCount(); ++n) {
        const QString line = book.read(n).wholeText(0, 66);
        QVERIFY(line.size() <= 66);
        QString text = line;
        while (text.endsWith(u' '))
            text.chop(1);
        // With trailing spaces removed, at most 33 characters may remain.
        QVERIFY(text.size() <= 33);
        const int chapter = int(starts.indexOf(int(n)));
        for (int c = 0; c < headings.size(); ++c)
            QCOMPARE(text.contains(headings[c]), c == chapter);
        // Non-empty lines of 1 to 5 characters must exist.
        if (!text.isEmpty() && text.size() <= 5)
            ++shortLines;
    }
    QVERIFY2(shortLines > 0, "some hit lines are short enough for the next-occurrence button");
}

void tst_DemoData::anecdotes()
{
    const auto lines = readTextLines(path("Korvan.krv"));
    QVERIFY(lines.has_value());
    // The file ends with an empty line, which closes the last block.
    QVERIFY(lines->last().isEmpty());
    int blocks = 0;
    bool inBlock = false;
    // A block is a run of non-empty lines; only its first line must start with 其の.
    for (const QString &line : *lines) {
        if (line.isEmpty()) {
            inBlock = false;
        } else if (!inBlock) {
            inBlock = true;
            ++blocks;
            QVERIFY2(line.startsWith("其の"), qPrintable(line));
        }
    }
    QVERIFY(blocks >= 100);
}

void tst_DemoData::songCommentary()
{
    const auto lines = readTextLines(path("tavlen.lmo"));
    QVERIFY(lines.has_value());
    // Sixteen "/" separators give 17 sections, and because the last line is not a separator, there
    // is no empty section at the end.
    QCOMPARE(lines->count("/") + 1, 17);
    QVERIFY(lines->last() != "/");
}

void tst_DemoData::manuals()
{
    // Each manual must decode with no U+FFFD, have more than 15 lines, and contain CR LF in its
    // raw bytes.
    for (const char *name :
         {"vrdbk62.TXT", "tavlen1_2.txt", "pellor4_2.txt", "LUMO35.TXT", "rimdal22.TXT", "wendik30.TXT"}) {
        const QString file = QDir(m_dir.path()).filePath(QString::fromUtf8(name));
        const auto lines = readTextLines(file);
        QVERIFY2(lines.has_value(), qPrintable(name));
        QVERIFY(lines->size() > 15);
        QVERIFY(!lines->join(QString()).contains(QChar(0xFFFD)));
        QVERIFY(readBytes(file).contains("\r\n"));
    }
}

void tst_DemoData::sameArgumentsSameFiles()
{
    QTemporaryDir other;
    QString error;
    QVERIFY2(demodata::generate({other.path(), 1, 1}, &error), qPrintable(error));
    // Files are listed from the first folder only; a file missing from the second folder reads as
    // empty and so fails to match.
    QDirIterator it(m_dir.path(), QDir::Files);
    int files = 0;
    while (it.hasNext()) {
        it.next();
        QVERIFY2(readBytes(it.filePath()) == readBytes(QDir(other.path()).filePath(it.fileName())),
                 qPrintable(it.fileName()));
        ++files;
    }
    // The count pins how many files generate writes.
    QCOMPARE(files, 21);
}

QTEST_GUILESS_MAIN(tst_DemoData)
#include "tst_demodata.moc"
