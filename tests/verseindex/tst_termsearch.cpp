/*
 * Exercises term search and the handling of its results. It covers searching each rendering's
 * records for a term, the list lines and copy or export blocks built from hits, edits to the hit
 * list, export path checks and file writing, and parsing of number answers. The demo folder and
 * module are set up once. The record helper reads one fixed-length record; lengths 75, 65, 83 and
 * 140 are used throughout for the kana, kanji, romaji and English files.
 */
#include "verseindex/termsearch.h"

#include "support/demofolder.h"
#include "common/cp932.h"
#include "common/recordfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace verseindex;

Q_DECLARE_METATYPE(verseindex::Rendering)

class tst_TermSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void kanaSearch();
    void romajiIgnoresCase();
    void exactMatching();
    void acrossTheHalves();
    void listLines_data();
    void listLines();
    void blocks_data();
    void blocks();
    void edits();
    void exportPath_data();
    void exportPath();
    void exportFile();
    void digitConversion_data();
    void digitConversion();
    void rangeNumbers_data();
    void rangeNumbers();

private:
    common::Record record(const QString &file, int length, int serial) const;
    std::unique_ptr<testsupport::DemoFolder> m_data;
    std::unique_ptr<VRDBK1> m_module;
};

void tst_TermSearch::initTestCase()
{
    m_data = std::make_unique<testsupport::DemoFolder>();
    QVERIFY2(m_data->isValid(), qPrintable(m_data->error()));
    m_module = std::make_unique<VRDBK1>(m_data->folder());
    m_module->set_verse_serial();
    m_module->set_kanji_numerals();
    m_module->load_kaisetu();
}

void tst_TermSearch::cleanupTestCase()
{
    m_data.reset();
}

// Opens the file anew on every call and returns the record at that serial.
common::Record tst_TermSearch::record(const QString &file, int length, int serial) const
{
    common::RecordFile f(m_data->filePath(file), length);
    f.open();
    return f.read(serial);
}

void tst_TermSearch::kanaSearch()
{
    // The term is the first four characters of verse 5's upper half, so verse 5 must be among the
    // hits. Hits must be sorted and free of duplicates, and every hit's full-width halves together
    // must contain the term.
    const QString term = record("VRDBK.vdx", 75, 5).cutText(5, 38).left(4);
    const std::vector<int> hits = termSearch(m_data->folder(), Rendering::Kana, term);
    QVERIFY(std::find(hits.begin(), hits.end(), 5) != hits.end());
    QVERIFY(std::is_sorted(hits.begin(), hits.end()));
    QVERIFY(std::adjacent_find(hits.begin(), hits.end()) == hits.end());
    for (int serial : hits) {
        const common::Record r = record("VRDBK.vdx", 75, serial);
        QVERIFY((r.fullWidthText(5, 38) + r.fullWidthText(43, 32)).contains(term));
    }
}

void tst_TermSearch::romajiIgnoresCase()
{
    // searchTermFor upper-cases romaji and English terms and leaves kana alone. termSearch itself
    // matches case exactly, so the window must convert the term first.
    QCOMPARE(searchTermFor(Rendering::Romaji, "kokoro"), QStringLiteral("KOKORO"));
    QCOMPARE(searchTermFor(Rendering::Kana, "abc"), QStringLiteral("abc"));
    const std::vector<int> upper = termSearch(m_data->folder(), Rendering::Romaji, "KOKORO");
    QVERIFY(!upper.empty());
    QVERIFY(termSearch(m_data->folder(), Rendering::Romaji, "kokoro").empty()); // the window upper-cases first
    QCOMPARE(termSearch(m_data->folder(), Rendering::English, searchTermFor(Rendering::English, "the lamp")),
             termSearch(m_data->folder(), Rendering::English, "THE LAMP"));
}

void tst_TermSearch::exactMatching()
{
    // No folding between hiragana and katakana, or between full-width and ASCII letters, takes
    // place.
    QVERIFY(!termSearch(m_data->folder(), Rendering::Kana, "こころ").empty());
    QVERIFY(termSearch(m_data->folder(), Rendering::Kana, "ココロ").empty());
    QVERIFY(termSearch(m_data->folder(), Rendering::Romaji, "ＫＯＫＯＲＯ").empty());
}

void tst_TermSearch::acrossTheHalves()
{
    // The first field is taken with its filling blanks: a term joining the
    // end of the upper half to the start of the lower matches only with them.
    const common::Record r = record("VRDBK.vdx", 75, 1);
    const QString kami = r.fullWidthText(5, 38);
    const QString simo = r.cutText(43, 32);
    // The term is the last non-blank character of the upper half, then that half's trailing
    // blanks, then the first character of the lower half.
    const QString withBlanks = kami.trimmed().right(1) + kami.mid(kami.trimmed().size()) + simo.left(1);
    const std::vector<int> hits = termSearch(m_data->folder(), Rendering::Kana, withBlanks);
    QVERIFY(std::find(hits.begin(), hits.end(), 1) != hits.end());
}

void tst_TermSearch::listLines_data()
{
    QTest::addColumn<Rendering>("display");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("firstWidth");
    QTest::newRow("base text") << Rendering::Kana << QString(40, u' ') + "二号  3" << 38;
    QTest::newRow("kanji") << Rendering::Kanji << QString(35, u' ') + "二号  3" << 34;
    QTest::newRow("romaji") << Rendering::Romaji << QString(50, u' ') + " 2-  3" << 45;
    QTest::newRow("English") << Rendering::English << QString(60, u' ') + " 2-  3" << 70;
}

void tst_TermSearch::listLines()
{
    QFETCH(Rendering, display);
    QFETCH(QString, reference);
    QFETCH(int, firstWidth);
    const QStringList lines = hitLines(*m_module, {77, 78}, display);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[2], reference);
    QCOMPARE(lines[0].size(), firstWidth);
    QCOMPARE(hitOfLine(0), 1);
    QCOMPARE(hitOfLine(2), 1);
    QCOMPARE(hitOfLine(3), 2);
}

// The clipboard block puts each half on its own line and the reference on a third line padded by
// 40 blanks. The file block uses full-width text and appends the reference straight after the
// lower half. For romaji and English the two blocks are the same.
void tst_TermSearch::blocks_data()
{
    QTest::addColumn<Rendering>("display");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("file");
    const common::Record gen = record("VRDBK.vdx", 75, 3);
    const common::Record kanji = record("VRDBK2.vdx", 65, 3);
    const common::Record romaji = record("VRDBK3.vdx", 83, 3);
    const common::Record eigo = record("VRDBK4.vdx", 140, 3);
    const QString ref = QStringLiteral("一号  3");
    QTest::newRow("base text") << Rendering::Kana
                               << gen.cutText(5, 38) + "\r\n" + gen.cutText(43, 32) + "\r\n" + QString(40, u' ') + ref
            + "\r\n\r\n" << gen.fullWidthText(5, 38) + "\r\n" + gen.fullWidthText(43, 32) + ref + "\r\n\r\n";
    QTest::newRow("kanji") << Rendering::Kanji
                           << kanji.cutText(0, 34) + "\r\n" + kanji.cutText(34, 31) + "\r\n" + QString(40, u' ') + ref
            + "\r\n\r\n" << kanji.fullWidthText(0, 34) + "\r\n" + kanji.fullWidthText(34, 31) + ref + "\r\n\r\n";
    const QString r = romaji.fullWidthText(0, 45) + "\r\n" + romaji.fullWidthText(45, 38) + " 1-  3\r\n\r\n";
    QTest::newRow("romaji") << Rendering::Romaji << r << r;
    const QString e = eigo.fullWidthText(0, 70) + "\r\n" + eigo.fullWidthText(70, 70) + " 1-  3\r\n\r\n";
    QTest::newRow("English") << Rendering::English << e << e;
}

void tst_TermSearch::blocks()
{
    QFETCH(Rendering, display);
    QFETCH(QString, clipboard);
    QFETCH(QString, file);
    QCOMPARE(clipboardBlock(*m_module, 3, display), clipboard);
    QCOMPARE(fileBlock(*m_module, 3, display), file);
}

void tst_TermSearch::edits()
{
    // Positions are 1-based, so position 0 is refused. Position 2 of {1, 5, 6, 1711} is 5, so
    // inserting the previous verse adds 4. Position 4 of the new list is 6, so inserting the next
    // verse adds 7. Removing position 6 drops 1711, and then the next verse after 1 is 2.
    std::vector<int> hits{1, 5, 6, 1711};
    QVERIFY(!insertPreviousVerse(hits, 1)); // verse 1 has none
    QVERIFY(!insertPreviousVerse(hits, 3)); // 5 is already listed
    QVERIFY(!insertNextVerse(hits, 4));     // 1711 is the last verse
    QVERIFY(!insertNextVerse(hits, 2));     // 6 is already listed
    QVERIFY(!removeHit(hits, 0));
    QCOMPARE(hits, (std::vector<int>{1, 5, 6, 1711}));
    QVERIFY(insertPreviousVerse(hits, 2));
    QCOMPARE(hits, (std::vector<int>{1, 4, 5, 6, 1711}));
    QVERIFY(insertNextVerse(hits, 4));
    QCOMPARE(hits, (std::vector<int>{1, 4, 5, 6, 7, 1711}));
    QVERIFY(removeHit(hits, 6));
    QVERIFY(insertNextVerse(hits, 1));
    QCOMPARE(hits, (std::vector<int>{1, 2, 4, 5, 6, 7}));
    std::vector<int> one{9};
    QVERIFY(removeHit(one, 1));
    QVERIFY(one.empty());
}

void tst_TermSearch::exportPath_data()
{
    const QString sep = QDir::separator();
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("path");
    QTest::newRow("folder gains its separator") << "/data"
                                                << "ABC" << true << "/data" + sep + "ABC4.TXT";
    QTest::newRow("term trimmed") << "/data" + sep << " 月 " << true << "/data" + sep + "月4.TXT";
    QTest::newRow("number range") << "/d"
                                  << "3号5番～3号9番まで" << true << "/d" + sep + "3号5番～3号9番まで4.TXT";
    QTest::newRow("separator in the term") << "/data"
                                           << "a/b" << false << "";
    QTest::newRow("other separator") << "/data"
                                     << "a\\b" << false << "";
    QTest::newRow("parent folder") << "/data"
                                   << ".." << false << "";
    QTest::newRow("control character") << "/data"
                                       << "a\tb" << false << "";
    QTest::newRow("blanks only") << "/data"
                                 << "   " << false << "";
}

// Even when the path is refused, the folder argument is changed in place to end with the
// separator. An allowed path is the trimmed term followed by the suffix this rendering uses.
// Separators of either kind, a parent-folder term, control characters and blank terms are all
// refused.
void tst_TermSearch::exportPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, term);
    QFETCH(bool, allowed);
    QFETCH(QString, path);
    const auto result = exportFilePath(folder, term, Rendering::English);
    QCOMPARE(result.has_value(), allowed);
    QVERIFY(folder.endsWith(QDir::separator()));
    if (allowed)
        QCOMPARE(*result, path);
}

// The file must hold exactly the cp932 encoding of the file blocks in hit order. Writing into a
// folder that does not exist returns false.
void tst_TermSearch::exportFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x1.TXT");
    QVERIFY(writeExport(*m_module, path, {3, 4}, Rendering::Kana));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(
        file.readAll(),
        common::cp932::encode(fileBlock(*m_module, 3, Rendering::Kana) + fileBlock(*m_module, 4, Rendering::Kana)));
    QVERIFY(!writeExport(*m_module, dir.filePath("missing/x1.TXT"), {3}, Rendering::Kana));
}

// Both numbers are converted only when both are full-width, or both stay when both are ASCII. A
// mixed pair keeps the part but zeroes the verse, and a non-digit zeroes both.
void tst_TermSearch::digitConversion_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("verse");
    QTest::addColumn<QString>("newPart");
    QTest::addColumn<QString>("newVerse");
    QTest::newRow("ascii stays") << "3"
                                 << "5"
                                 << "3"
                                 << "5";
    QTest::newRow("full-width pair") << "３"
                                     << "１２"
                                     << "3"
                                     << "12";
    QTest::newRow("mixed pair") << "３"
                                << "5"
                                << "3"
                                << "0";
    QTest::newRow("letter") << "3"
                            << "a"
                            << "0"
                            << "0";
}

void tst_TermSearch::digitConversion()
{
    QFETCH(QString, part);
    QFETCH(QString, verse);
    QFETCH(QString, newPart);
    QFETCH(QString, newVerse);
    convertPairDigits(part, verse);
    QCOMPARE(part, newPart);
    QCOMPARE(verse, newVerse);
}

// Answers are rounded to the nearest whole number, with 3.4 giving 3 and 3.6 giving 4, and blanks
// inside a number are dropped. Results below one round up to one, but zero, negative and
// non-numeric answers give no value.
void tst_TermSearch::rangeNumbers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("number"); // -1: none, the search beeps and ends
    QTest::newRow("whole") << "3" << 3;
    QTest::newRow("rounded up") << "3.6" << 4;
    QTest::newRow("rounded down") << "3.4" << 3;
    QTest::newRow("below one") << "0.6" << 1;
    QTest::newRow("blanks inside") << " 1 2" << 12;
    QTest::newRow("zero") << "0" << -1;
    QTest::newRow("negative") << "-3" << -1;
    QTest::newRow("no number") << "abc" << -1;
}

void tst_TermSearch::rangeNumbers()
{
    QFETCH(QString, answer);
    QFETCH(int, number);
    const auto read = rangeNumber(answer);
    QCOMPARE(read.value_or(-1), number);
}

QTEST_GUILESS_MAIN(tst_TermSearch)
#include "tst_termsearch.moc"
