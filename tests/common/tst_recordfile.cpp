/*
 * Tests fixed-width record files and the helpers for their fields: the text readings of CP932
 * bytes, padding a text into a field, 16-bit integers, and RecordFile's numbering, reading past
 * the end, writing and in-memory copy, plus the case-insensitive lookup of data file names.
 * Records are numbered from 1, and a read past the file's end gives blanks and zeros rather than
 * failing. All files live in one temporary folder owned by the test object, written by writeFile
 * under distinct names so the tests do not disturb each other.
 */
#include "common/cp932.h"
#include "common/datafolder.h"
#include "common/recordfile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace common;

class tst_RecordFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readings_data();
    void readings();
    void encodeField_data();
    void encodeField();
    void int16Fields_data();
    void int16Fields();
    void missingFileIsCreatedEmpty();
    void readPastEndGivesBlanksAndZeros();
    void recordZeroIsNoRecord();
    void writeAndReadBack();
    void shortLastRecord();
    void inMemoryReadsAsTheFile();
    void caseInsensitiveNames();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_dir;
};

// Creates or empties the named file in the temporary folder and writes the bytes; the path is
// returned even if opening fails, so the test then fails at its RecordFile checks.
QString tst_RecordFile::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

void tst_RecordFile::readings_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("cut");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("fullWidth");

    // Ten full-width characters take 20 bytes, and 18 blanks make 38; the full-width reading pads
    // to one character per byte, 10 + 28 = 38.
    const QString tenKana = QStringLiteral("あいうえおかきくけこ");
    QByteArray ten = cp932::encode(tenKana);
    ten.append(QByteArray(18, ' '));
    QTest::newRow("10 full-width in 38 bytes")
        << ten << tenKana << tenKana + QString(18, u' ') << tenKana + QString(28, u' ');

    // Only a half-width blank ends the cut reading, the ideographic space is kept. The field is 3
    // full-width characters (6 bytes) plus "  う  " (6 bytes), so the whole reading of 8 characters
    // gets 4 more blanks to reach 12.
    QByteArray inner = cp932::encode(QStringLiteral("あ\u3000い"));
    inner.append(cp932::encode(QStringLiteral("  う  ")));
    QTest::newRow("ideographic space belongs to the text")
        << inner << QStringLiteral("あ\u3000い") << QStringLiteral("あ\u3000い  う  ")
        << QStringLiteral("あ\u3000い  う  ") + QString(4, u' ');

    // With no blank in the field the cut reading is the whole text; the full-width reading pads 3
    // characters to 6.
    const QByteArray full = cp932::encode(QStringLiteral("かきく"));
    QTest::newRow("full field reads whole")
        << full << QStringLiteral("かきく") << QStringLiteral("かきく") << QStringLiteral("かきく   ");

    QTest::newRow("blank field") << QByteArray(4, ' ') << QString() << QString(4, u' ') << QString(4, u' ');
    // The cut reading stops at the first blank even inside the text: "Ame no  " gives "Ame".
    QTest::newRow("romaji") << QByteArray("Ame no  ") << QStringLiteral("Ame") << QStringLiteral("Ame no  ")
                            << QStringLiteral("Ame no  ");
}

void tst_RecordFile::readings()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, cut);
    QFETCH(QString, whole);
    QFETCH(QString, fullWidth);
    QCOMPARE(cutReading(field), cut);
    QCOMPARE(wholeReading(field), whole);
    QCOMPARE(fullWidthReading(field), fullWidth);
    // Whatever the content, the full-width reading has as many characters as the field has bytes.
    QCOMPARE(fullWidthReading(field).size(), field.size());
}

void tst_RecordFile::encodeField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("padded") << QStringLiteral("ab") << 5 << QByteArray("ab   ");
    QTest::newRow("exact") << QStringLiteral("あい") << 4 << QByteArray("\x82\xA0\x82\xA2");
    // A character that would only partly fit is left out and the gap padded: two 2-byte characters
    // fill 4 of the 5 bytes, and one blank ends the field.
    QTest::newRow("cut on a character boundary") << QStringLiteral("あいう") << 5 << QByteArray("\x82\xA0\x82\xA2 ");
    // ASCII text is cut at exactly the width.
    QTest::newRow("cut ascii") << QStringLiteral("C:/data/export/folder") << 8 << QByteArray("C:/data/");
    QTest::newRow("empty") << QString() << 3 << QByteArray("   ");
}

void tst_RecordFile::encodeField()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QByteArray, bytes);
    QCOMPARE(common::encodeField(text, width), bytes);
}

void tst_RecordFile::int16Fields_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("value");
    QTest::newRow("FF FF") << QByteArray("\xFF\xFF", 2) << -1;
    // The low byte comes first: 0xAF + 0x06 × 256 = 175 + 1536 = 1711.
    QTest::newRow("little-endian") << QByteArray("\xAF\x06", 2) << 1711;
    QTest::newRow("max") << QByteArray("\xFF\x7F", 2) << 32767;
    QTest::newRow("min") << QByteArray("\x00\x80", 2) << -32768;
    QTest::newRow("zero") << QByteArray("\x00\x00", 2) << 0;
}

void tst_RecordFile::int16Fields()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, value);
    QCOMPARE(int(readInt16(bytes, 0)), value);
    QByteArray written;
    // Writing the value back into an empty array must give exactly the same two bytes.
    putInt16(written, 0, static_cast<qint16>(value));
    QCOMPARE(written, bytes);
}

void tst_RecordFile::missingFileIsCreatedEmpty()
{
    const QString path = m_dir.filePath(QStringLiteral("new.vdx"));
    QVERIFY(!QFileInfo::exists(path));
    // Opening a missing file creates it empty, with no records.
    RecordFile file(path, 8);
    QVERIFY(file.open());
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
    QCOMPARE(file.recordCount(), 0);
}

void tst_RecordFile::readPastEndGivesBlanksAndZeros()
{
    // 5 text bytes and a 2-byte integer make one 7-byte record: "12" at 0, "  3" at 2, the integer
    // 5 at 5.
    QByteArray bytes("12  3");
    bytes.append(QByteArray("\x05\x00", 2));
    RecordFile file(writeFile(QStringLiteral("one.vdx"), bytes), 7);
    QVERIFY(file.open());
    QCOMPARE(file.recordCount(), 1);

    const Record first = file.read(1);
    QCOMPARE(first.number(0, 2), 12);
    QCOMPARE(first.number(2, 3), 3);
    QCOMPARE(int(first.int16(5)), 5);

    // Record 2 lies beyond the one record held, yet is valid: its text is blanks, its cut text
    // empty, its numbers 0.
    const Record past = file.read(2);
    QVERIFY(past.isValid());
    QCOMPARE(past.wholeText(0, 5), QString(5, u' '));
    QCOMPARE(past.cutText(0, 5), QString());
    QCOMPARE(past.number(0, 2), 0);
    QCOMPARE(int(past.int16(5)), 0);
    QCOMPARE(int(file.read(1000).int16(0)), 0);
}

void tst_RecordFile::recordZeroIsNoRecord()
{
    // 4 bytes in 2-byte records hold records 1 and 2; number 0 and negative numbers are invalid.
    RecordFile file(writeFile(QStringLiteral("zero.vdx"), QByteArray(4, 'x')), 2);
    QVERIFY(file.open());
    QVERIFY(!file.read(0).isValid());
    QVERIFY(!file.read(-3).isValid());
    QVERIFY(file.read(1).isValid());
}

void tst_RecordFile::writeAndReadBack()
{
    const QString path = m_dir.filePath(QStringLiteral("IRO.vdx"));
    {
        RecordFile file(path, 20);
        QVERIFY(file.open(RecordFile::Mode::ReadWrite));
        // "/home/読者" is 6 ASCII bytes and two 2-byte characters, 10 bytes in all, so 10 blanks pad
        // it to 20.
        QVERIFY(file.write(1, common::encodeField(QStringLiteral("/home/読者"), 20)));
    }
    QCOMPARE(QFileInfo(path).size(), 20);
    RecordFile file(path, 20);
    QVERIFY(file.open());
    QCOMPARE(file.read(1).wholeText(0, 20), QStringLiteral("/home/読者") + QString(10, u' '));
}

void tst_RecordFile::inMemoryReadsAsTheFile()
{
    // 14 bytes in 6-byte records: two whole records and a short third one, "mn".
    const QByteArray bytes("abcdefGHIJKLmn");
    RecordFile file(writeFile(QStringLiteral("three.vdx"), bytes), 6);
    QVERIFY(file.open());
    const auto memory = RecordFile::inMemory(bytes, 6);
    QVERIFY(memory->open());
    QCOMPARE(memory->recordCount(), file.recordCount());
    QCOMPARE(memory->size(), file.size());
    QCOMPARE(memory->readAll(), file.readAll());
    // Numbers 0 to 4 cover no record, the stored ones and past the end; memory and file must agree
    // on each.
    for (qint64 n : {0, 1, 2, 3, 4}) {
        QCOMPARE(memory->read(n).wholeText(0, 6), file.read(n).wholeText(0, 6));
        QCOMPARE(memory->read(n).isValid(), file.read(n).isValid());
    }
    // The in-memory file is read-only: it refuses ReadWrite and writes, and keeps its bytes.
    QVERIFY(!memory->open(RecordFile::Mode::ReadWrite));
    QVERIFY(!memory->write(1, "zzzzzz"));
    QCOMPARE(memory->read(1).wholeText(0, 6), QStringLiteral("abcdef"));
}

void tst_RecordFile::shortLastRecord()
{
    // A damaged file that ends inside a record: the missing bytes read blank.
    RecordFile file(writeFile(QStringLiteral("short.vdx"), QByteArray("ab")), 6);
    QVERIFY(file.open());
    const Record r = file.read(1);
    // The missing bytes are blanks, so the integer at offset 4 reads 0.
    QCOMPARE(r.wholeText(0, 6), QStringLiteral("ab    "));
    QCOMPARE(int(r.int16(4)), 0);
}

void tst_RecordFile::caseInsensitiveNames()
{
    writeFile(QStringLiteral("KAISETSU.VDX"), QByteArray("x"));
    const QDir dir(m_dir.path());
    // An existing file is found whatever the case of the name asked for; a name with no file is
    // returned as given.
    QCOMPARE(dataFilePath(QStringLiteral("kaisetsu.vdx"), dir), dir.filePath(QStringLiteral("KAISETSU.VDX")));
    QCOMPARE(dataFilePath(QStringLiteral("KAISETSU.VDX"), dir), dir.filePath(QStringLiteral("KAISETSU.VDX")));
    QCOMPARE(dataFilePath(QStringLiteral("PAGE.vdx"), dir), dir.filePath(QStringLiteral("PAGE.vdx")));
}

QTEST_APPLESS_MAIN(tst_RecordFile)
#include "tst_recordfile.moc"
