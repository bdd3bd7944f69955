/*
 * Checks the lookup tables and file readers of VRDBK1: verse serial numbers from part and verse,
 * kanji and roman numerals, the commentary file split into per-verse blocks, and the export folder
 * read from IRO.vdx. Each test builds a fresh VRDBK1 over a temporary folder and calls the
 * matching set_, load_ or read_ method before querying it. Any part or verse outside the table
 * reads as 0 or as an empty string.
 */
#include "verseindex/vrdbk1.h"

#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace verseindex;

class tst_Vrdbk1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verseSerial_data();
    void verseSerial();
    void kanjiNumerals_data();
    void kanjiNumerals();
    void romanNumerals();
    void loadKaisetu_data();
    void loadKaisetu();
    void missingCommentary();
    void exportFolder_data();
    void exportFolder();

private:
    // Shared by every test in the class; loadKaisetu rewrites KAISETSU.VDX in it for each row.
    QTemporaryDir m_dir;
};

void tst_Vrdbk1::verseSerial_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("verse");
    QTest::addColumn<int>("serial");
    // Serials run on across parts: part 1 has 74 verses, so 2-1 is 75, and 17-75 is the last
    // serial at 1711. Part 2 has 47 verses, so 2-48 reads 0.
    QTest::newRow("1-1") << 1 << 1 << 1;
    QTest::newRow("1-74") << 1 << 74 << 74;
    QTest::newRow("2-1") << 2 << 1 << 75;
    QTest::newRow("12-182") << 12 << 182 << 1255;
    QTest::newRow("17-75") << 17 << 75 << 1711;
    QTest::newRow("2-48 is no verse") << 2 << 48 << 0;
    QTest::newRow("0-0") << 0 << 0 << 0;
    QTest::newRow("part 18") << 18 << 1 << 0;
    QTest::newRow("verse 183") << 12 << 183 << 0;
    QTest::newRow("negative") << -1 << 5 << 0;
}

void tst_Vrdbk1::verseSerial()
{
    QFETCH(int, part);
    QFETCH(int, verse);
    QFETCH(int, serial);
    VRDBK1 m{common::DataFolder(m_dir.path())};
    m.set_verse_serial();
    QCOMPARE(m.verse_serial(part, verse), serial);
}

void tst_Vrdbk1::kanjiNumerals_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("numeral");
    // The numerals are compared exactly, including the U+3000 space that some entries hold. Both 0
    // and 183 give an empty string.
    QTest::newRow("1") << 1 << "一";
    QTest::newRow("10") << 10 << "十";
    QTest::newRow("11") << 11 << "十一";
    QTest::newRow("20") << 20 << "二十";
    QTest::newRow("30") << 30 << "三\u3000十";
    QTest::newRow("90") << 90 << "九\u3000十";
    QTest::newRow("99") << 99 << "九十九";
    QTest::newRow("100") << 100 << "百";
    QTest::newRow("101") << 101 << "百一";
    QTest::newRow("109") << 109 << "百\u3000九";
    QTest::newRow("110") << 110 << "百\u3000十";
    QTest::newRow("120") << 120 << "百二十";
    QTest::newRow("170") << 170 << "百七十";
    QTest::newRow("180") << 180 << "百\u3000八十";
    QTest::newRow("181") << 181 << "百八十一";
    QTest::newRow("182") << 182 << "百八十二";
    QTest::newRow("0 is none") << 0 << "";
    QTest::newRow("183 is none") << 183 << "";
}

void tst_Vrdbk1::kanjiNumerals()
{
    QFETCH(int, n);
    QFETCH(QString, numeral);
    VRDBK1 m{common::DataFolder(m_dir.path())};
    m.set_kanji_numerals();
    QCOMPARE(m.kanji_numerals(n), numeral);
}

void tst_Vrdbk1::romanNumerals()
{
    VRDBK1 m{common::DataFolder(m_dir.path())};
    m.set_roman_numerals();
    // Numeral 1 is the ASCII letter I, code 0x49; the others are Unicode roman numeral characters,
    // and 11 and 17 pair the ten with a single numeral.
    QCOMPARE(m.roman_numerals(1), QStringLiteral("I"));
    QCOMPARE(m.roman_numerals(1)[0].unicode(), char16_t(0x49));
    QCOMPARE(m.roman_numerals(2), QStringLiteral("\u2161"));
    QCOMPARE(m.roman_numerals(10), QStringLiteral("\u2169"));
    QCOMPARE(m.roman_numerals(11), QStringLiteral("\u2169\u2160"));
    QCOMPARE(m.roman_numerals(17), QStringLiteral("\u2169\u2166"));
    QCOMPARE(m.roman_numerals(18), QString());
}

void tst_Vrdbk1::loadKaisetu_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("verse");
    QTest::addColumn<QString>("text");
    // A block runs from its first non-empty line, which becomes the heading with ":", to a "/"
    // line. Each body line ends in CR LF, and empty lines inside a block are kept.
    QTest::newRow("leading empty lines") << QStringList{"", "", "", "一の一", "本文", "/", "一の二", "/"} << 1 << 1
                                         << "一の一:\r\n本文\r\n";
    QTest::newRow("second block") << QStringList{"一の一", "/", "一の二", "a", "", "b", "/"} << 1 << 2
                                  << "一の二:\r\na\r\n\r\nb\r\n";
    QTest::newRow("heading only") << QStringList{"見出し", "/"} << 1 << 1 << "見出し:\r\n";
    // The final block is read even without a closing "/".
    QTest::newRow("last block without /") << QStringList{"見出し", "最後"} << 1 << 1 << "見出し:\r\n最後\r\n";
    // Verses beyond the last block get empty text, and trailing empty lines start no block.
    QTest::newRow("fewer blocks leave the rest empty") << QStringList{"見出し", "/"} << 1 << 2 << "";
    QTest::newRow("trailing empty lines") << QStringList{"見出し", "/", "", ""} << 1 << 2 << "";
    QStringList many;
    for (int i = 1; i <= 75; ++i)
        many << QString::number(i) << "/";
    // Blocks map to verses in serial order, so block 75 lands on part 2, verse 1.
    QTest::newRow("block 75 is part 2 verse 1") << many << 2 << 1 << "75:\r\n";
}

void tst_Vrdbk1::loadKaisetu()
{
    QFETCH(QStringList, lines);
    QFETCH(int, part);
    QFETCH(int, verse);
    QFETCH(QString, text);
    const QString path = m_dir.filePath("KAISETSU.VDX");
    QVERIFY(testsupport::writeLines(path, lines));
    VRDBK1 m{common::DataFolder(m_dir.path())};
    QVERIFY(m.load_kaisetu(path));
    QCOMPARE(m.kaisetu_text(part, verse), text);
}

void tst_Vrdbk1::missingCommentary()
{
    VRDBK1 m{common::DataFolder(m_dir.path())};
    // A missing file fails the load and leaves every text empty.
    QVERIFY(!m.load_kaisetu(m_dir.filePath("none.VDX")));
    QCOMPARE(m.kaisetu_text(1, 1), QString());
    // More blocks than verses: the rest is left unread.
    QStringList many;
    for (int i = 1; i <= 1800; ++i)
        many << QString::number(i) << "/";
    const QString path = m_dir.filePath("KAISETSU.VDX");
    QVERIFY(testsupport::writeLines(path, many));
    QVERIFY(m.load_kaisetu(path));
    // Only the first 1711 blocks are kept, so 17-75 holds block 1711.
    QCOMPARE(m.kaisetu_text(17, 75), QStringLiteral("1711:\r\n"));
}

void tst_Vrdbk1::exportFolder_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("folder");
    QTest::newRow("padded") << QByteArray("/home/reader        ") << "/home/reader";
    // Only 20 characters are read: the 21-character path loses its last letter. Trailing spaces
    // are trimmed.
    QTest::newRow("full") << QByteArray("/data/exports/veridan") << "/data/exports/verida";
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("missing file") << QByteArray("missing") << "";
}

void tst_Vrdbk1::exportFolder()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    if (file != "missing") {
        QFile f(dir.filePath("IRO.vdx"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
    }
    VRDBK1 m{common::DataFolder(dir.path())};
    m.read_export_folder();
    QCOMPARE(m.export_folder, folder);
    // IRO.vdx exists after the read, even in the row that started without it.
    QVERIFY(QFile::exists(dir.filePath("IRO.vdx")));
}

QTEST_GUILESS_MAIN(tst_Vrdbk1)
#include "tst_vrdbk1.moc"
