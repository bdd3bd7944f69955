/*
 * Tests reading and writing line-based CP932 text: TextReader splits bytes into lines,
 * readTextLines does the same from a file, and writeTextLines and TextWriter write lines ending in
 * CR LF. The lines test feeds each row both to a reader on the bytes and through a real file, so
 * both paths must agree. A TextWriter's text replaces the file only on commit; dropping the writer
 * keeps the old file.
 */
#include "common/cp932.h"
#include "common/textfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace common;

class tst_TextFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines_data();
    void lines();
    void missingFile();
    void writesCrLfInCp932();
    void failedWriteKeepsOldFile();
    void reportsUnencodableText();

private:
    QTemporaryDir m_dir;
};

void tst_TextFile::lines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty file") << QByteArray() << QStringList();
    // LF and CR LF both end a line, and a final line end adds no empty line, while an empty line
    // before it is kept.
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("bare LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("empty lines kept") << QByteArray("\r\na\r\n\r\n") << QStringList{"", "a", ""};
    QTest::newRow("blanks kept") << QByteArray(" / \r\n/\r\n") << QStringList{" / ", "/"};
    // A CR not followed by LF stays in the line.
    QTest::newRow("bare CR is text") << QByteArray("a\rb\r\n") << QStringList{"a\rb"};
    QTest::newRow("CP932") << QByteArray("\x8E\xAB\x8F\x91\r\n*end\r\n") << QStringList{QStringLiteral("辞書"), "*end"};
    // A lead byte with no trail byte becomes U+FFFD, and the next line still reads.
    QTest::newRow("damaged character") << QByteArray("\x82\r\n/\r\n") << QStringList{QStringLiteral("\uFFFD"), "/"};
}

void tst_TextFile::lines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    TextReader reader(bytes);
    QStringList read;
    while (!reader.atEnd())
        read.append(reader.readLine());
    QCOMPARE(read, lines);

    const QString path = m_dir.filePath(QStringLiteral("lines.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    const auto fromFile = readTextLines(path);
    QVERIFY(fromFile.has_value());
    QCOMPARE(*fromFile, lines);
}

void tst_TextFile::missingFile()
{
    TextReader reader;
    QVERIFY(!reader.open(m_dir.filePath(QStringLiteral("none.txt"))));
    // A reader that failed to open is at its end, so a read loop stops at once.
    QVERIFY(reader.atEnd());
    QVERIFY(!readTextLines(m_dir.filePath(QStringLiteral("none.txt"))).has_value());
}

void tst_TextFile::writesCrLfInCp932()
{
    const QString path = m_dir.filePath(QStringLiteral("out.txt"));
    // Every line, the empty one included, is written with CR LF.
    QVERIFY(writeTextLines(path, {QStringLiteral("辞書"), QString(), QStringLiteral("ｸ/")}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\x8E\xAB\x8F\x91\r\n\r\n\xB8/\r\n"));
}

void tst_TextFile::failedWriteKeepsOldFile()
{
    const QString path = m_dir.filePath(QStringLiteral("keep.txt"));
    QVERIFY(writeTextLines(path, {QStringLiteral("old")}));
    {
        TextWriter writer(path);
        QVERIFY(writer.open());
        writer.writeLine(QStringLiteral("half"));
        // Dropped without commit: the old text stays.
    }
    QCOMPARE(*readTextLines(path), QStringList{QStringLiteral("old")});
    // A path in a missing folder fails rather than creating the folder.
    QVERIFY(!writeTextLines(m_dir.filePath(QStringLiteral("no/such/folder/x.txt")), {"a"}));
}

void tst_TextFile::reportsUnencodableText()
{
    TextWriter writer(m_dir.filePath(QStringLiteral("enc.txt")));
    QVERIFY(writer.open());
    writer.writeLine(QStringLiteral("caf\u00E9"));
    // A character outside CP932 sets allEncoded false, yet the writer still commits.
    QVERIFY(!writer.allEncoded());
    QVERIFY(writer.commit());
}

QTEST_APPLESS_MAIN(tst_TextFile)
#include "tst_textfile.moc"
