/*
 * Tests the biography module's book-search functions on small files written into temporary
 * folders. Covered are the minimum size of a book file, making or keeping a generated text beside
 * a record file, copying anecdote text with CRLF line ends, and line search over 33-character
 * lines with its hit limit. Anecdote search, chapter tables, list items, chapter extraction and
 * export names are tested too. The helper lines() writes each given list to a newly numbered file
 * under m_dir, so no two cases share a file. Each *_data method feeds rows to the test of the same
 * name.
 */
#include "biography/bookfiles.h"
#include "biography/booksearch.h"

#include "common/cp932.h"
#include "support/fixtures.h"
#include "common/recordfile.h"
#include "common/safefile.h"
#include "common/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace biography;

using Hits = QList<QPair<QString, int>>;
// Registered so it can be a QTest column: each pair is an expected hit line and its hit number.
Q_DECLARE_METATYPE(Hits)

class tst_BookSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tooShort_data();
    void tooShort();
    void generatedText_data();
    void generatedText();
    void copiedAnecdotes();
    void lineSearch_data();
    void lineSearch();
    void tooManyHits();
    void anecdotes_data();
    void anecdotes();
    void anecdoteTexts();
    void chapterTable();
    void listItems();
    void chapters();
    void exportPaths_data();
    void exportPaths();

private:
    QString lines(const QStringList &content);
    QTemporaryDir m_dir;
    // Counts the files written by lines(), giving f1.lmo, f2.lmo and so on.
    int m_files = 0;
};

QString tst_BookSearch::lines(const QStringList &content)
{
    const QString path = m_dir.filePath(QStringLiteral("f%1.lmo").arg(++m_files));
    testsupport::writeLines(path, content);
    return path;
}

void tst_BookSearch::tooShort_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("refused");
    // The boundary is 100 bytes: 99 is refused and 100 passes. A missing file (-1) is not reported
    // as too short.
    QTest::newRow("99 bytes") << 99 << true;
    QTest::newRow("100 bytes") << 100 << false;
    QTest::newRow("missing") << -1 << false;
}

void tst_BookSearch::tooShort()
{
    QFETCH(int, size);
    QFETCH(bool, refused);
    const QString path = m_dir.filePath(QStringLiteral("book%1.ran").arg(size));
    // A size of -1 leaves no file at the path.
    if (size >= 0) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, ' '));
    }
    QCOMPARE(isBookFileTooShort(path), refused);
}

void tst_BookSearch::generatedText_data()
{
    QTest::addColumn<QString>("found"); // what the target holds before start-up ("-": no file)
    QTest::addColumn<bool>("withSource");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("written");
    // The text the three records below produce, so a target holding exactly this counts as
    // matching.
    const QString made = QStringLiteral("第　一　章　旅立ち\r\n　本文の行。\r\n\r\n\r\n");
    QTest::newRow("missing target is made") << QStringLiteral("-") << true << false << true;
    QTest::newRow("matching target is kept") << made << true << false << false;
    // A target that differs from `made` only in its last line still counts as matching and is kept
    // unwritten.
    QTest::newRow("another last line is kept")
        << QStringLiteral("第　一　章　旅立ち\r\n　本文の行。\r\n\r\n　本文の行。\r\n") << true << false << false;
    // An empty target, or one holding only the heading line, is written again from the source.
    QTest::newRow("empty target is made again") << QString() << true << false << true;
    QTest::newRow("cut target is made again") << QStringLiteral("第　一　章　旅立ち\r\n") << true << false << true;
    // With no source, an existing target is used as it stands; with neither file, preparation is
    // refused.
    QTest::newRow("target without source is used") << QStringLiteral("ほかの本\r\n") << false << false << false;
    QTest::newRow("neither refuses") << QStringLiteral("-") << false << true << false;
}

void tst_BookSearch::generatedText()
{
    QFETCH(QString, found);
    QFETCH(bool, withSource);
    QFETCH(bool, refused);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString ran = dir.filePath("g.ran");
    const QString lmo = dir.filePath("g.lmo");
    if (withSource) {
        QFile f(ran);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Each record is a 66-byte field; the third record is all spaces.
        f.write(common::encodeField(QStringLiteral("第　一　章　旅立ち"), 66));
        f.write(common::encodeField(QStringLiteral("　本文の行。"), 66));
        f.write(QByteArray(66, ' ')); // a blank line
    }
    if (found != QStringLiteral("-")) {
        QFile f(lmo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(common::cp932::encode(found));
    }
    const GeneratedText files{ran, lmo, GeneratedText::From::Records};
    const Preparation p = prepareGeneratedText(files);
    QCOMPARE(p.refused, refused);
    QCOMPARE(p.write.has_value(), written);
    // writePrepared must succeed on every row, including refused rows and rows with nothing to
    // write.
    QVERIFY(writePrepared(files, p));
    QCOMPARE(QFile::exists(ran), withSource); // nothing is created on the way
    // Whether the target was kept or written, its bytes on disk equal the prepared text.
    if (!refused)
        QCOMPARE(*common::readRegularFile(lmo), p.text);
    if (written) {
        QCOMPARE(
            *common::readTextLines(lmo),
            (QStringList{QStringLiteral("第　一　章　旅立ち"), QStringLiteral("　本文の行。"), QString(), QString()}));
    }
}

void tst_BookSearch::copiedAnecdotes()
{
    QTemporaryDir dir;
    const QString krv = dir.filePath("K.krv");
    QFile f(krv);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(common::cp932::encode(QStringLiteral("題\n本文\r\n\r\n末尾")));
    f.close();
    // A bare LF becomes CRLF and the last line gains a CRLF. A missing file gives an empty result.
    QCOMPARE(*copiedText(krv), common::cp932::encode(QStringLiteral("題\r\n本文\r\n\r\n末尾\r\n")));
    QVERIFY(!copiedText(dir.filePath("absent.krv")));
}

namespace {
// A full line of 33 characters: 31 of "あ", then two of `tail`.
QString fullLine(const QString &tail)
{
    return QString(31, QChar(0x3042)) + tail;
}
} // namespace

void tst_BookSearch::lineSearch_data()
{
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QString>("term");
    QTest::addColumn<Hits>("hits");
    const QString last = QStringLiteral("最後");
    // Hit numbers count the file's first line as 2, so the second line here is hit 3. Expected
    // lines are later padded to 33 characters.
    QTest::newRow("short line") << QStringList{"見出し", "短い行に語", last} << "語" << Hits{{"短い行に語", 3}};
    // The end of a full line joins the start of the next, so a term across the break hits the
    // earlier line.
    QTest::newRow("term across the break")
        << QStringList{fullLine("かき"), "くけこの行", last} << "きく" << Hits{{fullLine("かき"), 2}};
    // A term whose first character is the 33rd of a full line still hits that line.
    QTest::newRow("term starting at 33") << QStringList{fullLine("いき"), "くけ", last} << "きくけ"
                                         << Hits{{fullLine("いき"), 2}};
    // A term wholly inside the next line hits only that line, not the full line before it.
    QTest::newRow("term wholly in the next line")
        << QStringList{fullLine("いう"), "くけこ", last} << "くけ" << Hits{{"くけこ", 3}};
    // The file's last line is never searched, so a term found only there gives NothingFound.
    QTest::newRow("only in the last line") << QStringList{"一行目", "最後に語"} << "語" << Hits{};
    // Blanks are matched like any other character.
    QTest::newRow("blanks count") << QStringList{"a b", last} << " b" << Hits{{"a b", 2}};
    // A line of 32 characters is a full line too; a term that starts in the
    // next line belongs to the next line only.
    const QString line32 = QString(32, QChar(0x3042));
    QTest::newRow("32 characters, term in the next line")
        << QStringList{line32, "かきくけこ", last} << "かき" << Hits{{"かきくけこ", 3}};
    QTest::newRow("32 characters, term across the break")
        << QStringList{line32, "かきくけこ", last} << "あか" << Hits{{line32, 2}};
    // Half-width characters: 66 bytes are more than 33 characters.
    const QString halfWidth = QString(20, QChar(0x3042)) + QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    QTest::newRow("a long half-width line, term after position 33")
        << QStringList{halfWidth, "次の行", last} << "xyz次" << Hits{{halfWidth, 2}};
}

void tst_BookSearch::lineSearch()
{
    QFETCH(QStringList, file);
    QFETCH(QString, term);
    QFETCH(Hits, hits);
    std::vector<LineHit> found;
    const SearchOutcome outcome = biography::lineSearch(lines(file), term, found);
    QCOMPARE(outcome, hits.isEmpty() ? SearchOutcome::NothingFound : SearchOutcome::Found);
    QCOMPARE(int(found.size()), int(hits.size()));
    for (int i = 0; i < hits.size(); ++i) {
        // Padding to 33 characters leaves longer lines, such as halfWidth, unchanged.
        QCOMPARE(found[size_t(i)].line, hits[i].first.leftJustified(33, u' '));
        QCOMPARE(found[size_t(i)].number, hits[i].second);
    }
}

void tst_BookSearch::tooManyHits()
{
    QStringList file;
    // 1002 matching lines and an unsearched last line: the search fails and keeps 1001 hits.
    // Removing one matching line leaves 1001 hits, which succeeds.
    for (int i = 0; i < 1002; ++i)
        file << QStringLiteral("語%1").arg(i);
    file << "end";
    std::vector<LineHit> found;
    QCOMPARE(biography::lineSearch(lines(file), "語", found), SearchOutcome::Failed);
    QCOMPARE(int(found.size()), 1001);
    file.removeAt(1001);
    QCOMPARE(biography::lineSearch(lines(file), "語", found), SearchOutcome::Found);
    // A missing file is a failure, not an empty result.
    QCOMPARE(biography::lineSearch(m_dir.filePath("missing.lmo"), "語", found), SearchOutcome::Failed);
}

void tst_BookSearch::anecdotes_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<QStringList>("titles");
    // The title line takes part in matching; a term across a line break inside a block matches.
    // The final block, which has no empty line after it, is never reported. Hits come in file
    // order.
    QTest::newRow("title takes part") << "其の一" << QStringList{"其の一　雨"};
    QTest::newRow("across a line break") << "行末次の" << QStringList{"其の二　風"};
    QTest::newRow("last block without empty line") << "最後" << QStringList{};
    QTest::newRow("several") << "本文" << QStringList{"其の一　雨", "其の二　風"};
}

void tst_BookSearch::anecdotes()
{
    QFETCH(QString, term);
    QFETCH(QStringList, titles);
    const QString file
        = lines({"其の一　雨", "本文一", "", "", "其の二　風", "本文の行末", "次の行", "", "其の三　最後", "本文三"});
    std::vector<AnecdoteHit> hits;
    anecdoteSearch(file, term, hits);
    QStringList found;
    for (const AnecdoteHit &h : hits)
        found << h.title;
    QCOMPARE(found, titles);
}

void tst_BookSearch::anecdoteTexts()
{
    const QString file = lines({"其の一　雨", "本文一", "", "其の二　風", "本文二", ""});
    std::vector<AnecdoteHit> hits;
    QCOMPARE(anecdoteSearch(file, "本文", hits), SearchOutcome::Found);
    // The first anecdote's text is its own lines, each ending in CRLF, with no empty line added.
    QCOMPARE(hits[0].text, QStringLiteral("其の一　雨\r\n本文一\r\n"));
    // Every anecdote after the first starts with the empty line before it.
    QCOMPARE(hits[1].text, QStringLiteral("\r\n其の二　風\r\n本文二\r\n"));
}

void tst_BookSearch::chapterTable()
{
    // Hit numbers 2 to 114 fall in chapter 1 and 115 starts chapter 2. Numbers past the last
    // boundary stay in chapter 10. labels and headings are indexed from 0.
    const ChapterTable &b = biographyChapters();
    QCOMPARE(b.chapterOf(2), 1);
    QCOMPARE(b.chapterOf(114), 1);
    QCOMPARE(b.chapterOf(115), 2);
    QCOMPARE(b.chapterOf(4186), 10);
    QCOMPARE(b.chapterOf(9999), 10);
    QCOMPARE(b.labels[1], QStringLiteral("第二章"));
    QCOMPARE(b.headings[1], QStringLiteral("第　二　章"));
    QCOMPARE(doctrineChapters().chapterOf(173), 2);
    // Doctrine headings have no spaces between characters, unlike the biography's headings.
    QCOMPARE(doctrineChapters().headings[9], QStringLiteral("第十章"));
}

void tst_BookSearch::listItems()
{
    // A full 33-character line at hit 120 falls in chapter 2; a padded short line at hit 3 falls
    // in chapter 1.
    const LineHit full{QString(33, QChar(0x3042)), 120};
    const LineHit shortHit{QStringLiteral("短い行").leftJustified(33, u' '), 3};
    const QString a = biographyListItem(full, biographyChapters());
    const QString b = biographyListItem(shortHit, biographyChapters());
    QVERIFY(a.endsWith(QStringLiteral("（第二章）")));
    QVERIFY(b.endsWith(QStringLiteral("（第一章）")));
    // Double-byte lines put "（" at the same display column (68 half-width columns).
    const auto column = [](const QString &item) {
        int width = 0;
        for (QChar c : item.left(item.indexOf(u'（')))
            width += common::cp932::encode(QString(c)).size();
        return width;
    };
    QCOMPARE(column(a), column(b));
    QCOMPARE(column(b), 68);
    // With true the chapter label goes in front of the line; with false the line stands alone.
    QCOMPARE(doctrineListItem(shortHit, doctrineChapters(), true), QStringLiteral("（第一章）") + shortHit.line);
    QCOMPARE(doctrineListItem(shortHit, doctrineChapters(), false), shortHit.line);
}

void tst_BookSearch::chapters()
{
    // chapterText returns one chapter from its heading line up to the next heading found, each
    // line ending in CRLF.
    ChapterTable t = doctrineChapters();
    const QString file = lines({"第一章　始め", "一の本文", "第二章　次", "二の本文は第三章を指す", "二の続き",
                                "第三章　三", "第十章　終", "十の本文", "最後の行"});
    QCOMPARE(chapterText(file, t, 1), QStringLiteral("第一章　始め\r\n一の本文\r\n"));
    // A body line containing the next heading ends the chapter there.
    QCOMPARE(chapterText(file, t, 2), QStringLiteral("第二章　次\r\n"));
    // The file's last line is not part of chapter 10.
    QCOMPARE(chapterText(file, t, 10), QStringLiteral("第十章　終\r\n十の本文\r\n"));
    // A chapter whose heading is not in the file gives an empty string.
    QCOMPARE(chapterText(file, t, 5), QString());
    // wholeText keeps every line, including the last, each ending in CRLF.
    QCOMPARE(*wholeText(file),
             QStringLiteral("第一章　始め\r\n一の本文\r\n第二章　次\r\n二の本文は第三章を指す\r\n"
                            "二の続き\r\n第三章　三\r\n第十章　終\r\n十の本文\r\n最後の行\r\n"));
}

void tst_BookSearch::exportPaths_data()
{
    const QString sep = QDir::separator();
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("name");
    // The term is cut to six characters and a space plus the item number follows. No item (-1,
    // passed as nullopt) drops the number. A term with a separator or a leading ".." gives no
    // path.
    QTest::newRow("six characters") << "ありがたい教え" << 3 << "ありがたい教 3.TXT";
    QTest::newRow("two characters") << "教え" << 0 << "教え 0.TXT";
    QTest::newRow("no item") << "教え" << -1 << "教え.TXT";
    QTest::newRow("separator") << "a/b" << 1 << "";
    QTest::newRow("parent") << "..x" << 1 << "";
}

void tst_BookSearch::exportPaths()
{
    QFETCH(QString, term);
    QFETCH(int, item);
    QFETCH(QString, name);
    // bookExportPath trims blanks from the caller's folder string and appends a separator, on
    // every row, even when no path results.
    QString folder = QStringLiteral(" /data ");
    const auto path = bookExportPath(folder, term, item >= 0 ? std::optional<int>(item) : std::nullopt);
    QCOMPARE(folder, QStringLiteral("/data") + QDir::separator());
    QCOMPARE(path.has_value(), !name.isEmpty());
    if (path)
        QCOMPARE(*path, folder + name);
}

QTEST_GUILESS_MAIN(tst_BookSearch)
#include "tst_booksearch.moc"
