/*
 * Drives the KORVANMAIN search window through its menu commands, search box, lists and text pane
 * on a demo data folder. The folder is opened once per run. The WindowFixture base supplies
 * m_window, m_data, the recorded messages, clipboard and program-end count in m_ui, and the
 * helpers trigger, enabled and child. Before each test, init opens a new window and loads
 * brelin.lmo into m_book, and cleanup closes the window. Tests check what each command shows,
 * enables, copies and writes.
 */
#include "biography/KORVANMAIN.h"

#include "biography/booksearch.h"
#include "glossary/panesplitter.h"

#include "support/windowfixture.h"
#include "support/widgetdriver.h"
#include "glossary/jiten.h"
#include "settings/foldersetting.h"
#include "common/blanks.h"
#include "common/textfile.h"
#include "commonwidgets/twips.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace biography;

class tst_Lumo35 : public QObject, private testsupport::WindowFixture<biography::KORVANMAIN>
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void startUp();
    void refusedStart_data();
    void refusedStart();
    void enterOnEmptyBoxDoesNothing();
    void biographySearchAndChapter();
    void shortHitLineAndNextButton();
    void tooManyHits();
    void anecdoteSearchAndExports();
    void exportFailure();
    void copies();
    void listViewsAndManual();
    void glossaryCommand();
    void dragHandle();

private:
    void startWithExportFolder(const QString &folder);
    // Deletes whatever window the glossary host holds; deleting a null pointer does nothing when
    // none was opened.
    void closeOwnWindows() override { delete m_window->glossaryHost().window(); }
    void search(const QString &term);
    void click(QListWidget *list, int row);
    QString bookLine(int number) const;

    QStringList m_book;
};

void tst_Lumo35::initTestCase()
{
    openDemoFolder();
}

void tst_Lumo35::cleanupTestCase()
{
    closeDemoFolder();
}

void tst_Lumo35::init()
{
    openWindow();
    // A missing book leaves m_book empty, which startUp's length check then catches.
    m_book = common::readTextLines(m_data->filePath("brelin.lmo")).value_or(QStringList());
}

// The program started anew with `folder` as its export folder in LUMO.DIR,
// as a reader's earlier choice leaves it.
void tst_Lumo35::startWithExportFolder(const QString &folder)
{
    // The setting is written before a new window replaces m_window, and that window must report
    // the folder unchanged.
    QVERIFY(settings::writeFolderSetting(m_data->filePath("LUMO.DIR"), folder));
    m_window = std::make_unique<KORVANMAIN>(m_data->folder());
    m_window->show();
    QCOMPARE(m_window->exportFolder(), folder);
}

void tst_Lumo35::cleanup()
{
    closeWindow();
}

void tst_Lumo35::search(const QString &term)
{
    testsupport::enterText(child<QLineEdit>("Text1"), term);
}

void tst_Lumo35::click(QListWidget *list, int row)
{
    testsupport::clickRow(list, row);
}

QString tst_Lumo35::bookLine(int number) const
{
    // bookLine(1) is the book's first line; value gives an empty string past the end.
    return m_book.value(number - 1);
}

void tst_Lumo35::startUp()
{
    QVERIFY(m_window->isStarted());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Brelin・Korvan篇検索"));
    QVERIFY(QFile::exists(m_data->filePath("brelin.lmo")));
    QVERIFY(QFile::exists(m_data->filePath("korvan.lmo")));
    // The last boundary in the chapter table equals the demo book's line count.
    QCOMPARE(int(m_book.size()), biography::biographyChapters().lastHitNumber.back()); // the demo book's length
    QVERIFY(!child<QWidget>("Picture1")->isHidden());
    QVERIFY(!child<QWidget>("Label1")->isHidden());
    QCOMPARE(child<QLabel>("Label1")->text(), QStringLiteral("Halvenn教Brelin・Korvan篇検索ソフト　Ver. 3.5"));
    QCOMPARE(child<QLabel>("Label2")->frameShape(), QFrame::NoFrame);
    // At start only the picture and the title label show.
    for (const char *name : {"List1", "List2", "List3", "Text1", "RichTextBox1", "Label2", "Command1"})
        QVERIFY2(child<QWidget>(name)->isHidden(), name);
    // The copy, partial-copy and export commands start disabled.
    QVERIFY(!enabled("CLIP1") && !enabled("CUTTO") && !enabled("KAKIDASI"));
    QVERIFY(enabled("DIRCTR1") && enabled("syosai") && enabled("MANYUAL"));
}

void tst_Lumo35::refusedStart_data()
{
    QTest::addColumn<int>("size"); // of brelin2.ran; -1: no such file
    QTest::addColumn<bool>("anecdotes");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("problem"); // the message's second line
    // Start is refused when brelin2.ran is under 100 bytes or missing, or when Korvan.krv is
    // missing. A missing brelin2.ran is reported before a missing Korvan.krv, as the empty-folder
    // row shows.
    QTest::newRow("99 bytes") << 99 << true << false << "brelin2.ran が短すぎます";
    QTest::newRow("100 bytes") << 100 << true << true << "";
    // A refused start leaves the folder as it found it.
    QTest::newRow("an empty folder") << -1 << false << false << "brelin2.ran が読み込めません";
    QTest::newRow("no anecdotes") << 100 << false << false << "Korvan.krv が読み込めません";
    QTest::newRow("no biography") << -1 << true << false << "brelin2.ran が読み込めません";
}

void tst_Lumo35::refusedStart()
{
    QFETCH(int, size);
    QFETCH(bool, anecdotes);
    QFETCH(bool, started);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    if (size >= 0) {
        QFile ran(dir.filePath("brelin2.ran"));
        QVERIFY(ran.open(QIODevice::WriteOnly));
        ran.write(QByteArray(size, ' '));
    }
    if (anecdotes)
        QFile::copy(m_data->filePath("Korvan.krv"), dir.filePath("Korvan.krv"));
    // Listing the files before and after construction shows that a refused start creates nothing.
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    KORVANMAIN window{common::DataFolder(dir.path())};
    const QStringList after = QDir(dir.path()).entryList(QDir::Files);
    if (!started)
        QCOMPARE(after, before);
    QCOMPARE(window.isStarted(), started);
    // A refused start asks for the program to end exactly once.
    QCOMPARE(m_ui->programEnds, started ? 0 : 1);
    if (!started) {
        // The message is a fixed first line, a CR, then the problem, and it has no title.
        QCOMPARE(m_ui->messages[0].text, QStringLiteral("エラーです　起動できません\r") + problem);
        QCOMPARE(m_ui->messages[0].title, QString());
    }
}

void tst_Lumo35::enterOnEmptyBoxDoesNothing()
{
    trigger("brelinserch");
    // An empty term shows no message and fills no list.
    search("");
    QVERIFY(m_ui->messages.isEmpty());
    QCOMPARE(child<QListWidget>("List3")->count(), 0);
}

void tst_Lumo35::biographySearchAndChapter()
{
    trigger("brelinserch");
    QVERIFY(!child<QWidget>("List3")->isHidden());
    QVERIFY(child<QWidget>("List1")->isHidden());
    // A piece of a line in the third chapter.
    const QString line = bookLine(401);
    // Six characters from the fourth on; the check below fails with the line shown if it is too
    // short.
    const QString term = line.mid(3, 6);
    QVERIFY2(term.size() == 6, qPrintable(line));
    search(term);
    auto *list = child<QListWidget>("List3");
    QVERIFY(list->count() >= 1);
    // After a search the box is cleared and Label2 shows the term.
    QCOMPARE(child<QLineEdit>("Text1")->text(), QString());
    QCOMPARE(child<QLabel>("Label2")->text(), term);
    QVERIFY(list->item(0)->text().contains(QStringLiteral("（第")));
    QVERIFY(!enabled("CLIP1") && !enabled("CUTTO") && !enabled("KAKIDASI"));
    const int hits = list->count();
    // The upper pane height depends on the hit count: under 4 gives 1000, 4 to 7 gives 2100, 8 to
    // 10 gives 3200, and more gives 2980. The text pane starts 700 + height + 60 twips down, so 5
    // hits put it at 2860 twips.
    const int height = hits < 4 ? 1000 : hits <= 7 ? 2100 : hits <= 10 ? 3200 : (8460 - 2500) / 2;
    QCOMPARE(m_window->bookSplitter()->upperHeight(), height);
    QCOMPARE(child<QWidget>("RichTextBox1")->y(), common::twipsToPixels(700 + height + 60));

    int row = -1;
    for (int i = 0; i < hits; ++i) {
        if (m_window->book()->hits()[size_t(i)].number == 402)
            row = i;
    }
    QVERIFY(row >= 0);
    click(list, row);
    auto *pane = child<QPlainTextEdit>("RichTextBox1");
    QVERIFY(pane->toPlainText().startsWith(QStringLiteral("第　三　章")));
    // The selection is the hit line with its blanks trimmed.
    QCOMPARE(pane->textCursor().selectedText(), common::trimBlanks(line));
    QVERIFY(enabled("CUTTO"));
    QVERIFY(!enabled("CLIP1"));
    // Clicking the same row again does not reread the chapter.
    click(list, row);
    QCOMPARE(m_window->book()->chapterReads(), 1);
}

void tst_Lumo35::shortHitLineAndNextButton()
{
    trigger("brelinserch");
    search(QStringLiteral("祈り。"));
    auto *list = child<QListWidget>("List3");
    int row = -1;
    for (int i = 0; i < list->count(); ++i) {
        if (m_window->book()->hits()[size_t(i)].line.trimmed() == QStringLiteral("祈り。"))
            row = i;
    }
    // Skipped when the demo book has no such short line.
    if (row < 0)
        QSKIP("the demo book has no short line of that text");
    click(list, row);
    auto *next = child<QPushButton>("Command1");
    QVERIFY(!next->isHidden());
    auto *pane = child<QPlainTextEdit>("RichTextBox1");
    const int first = pane->textCursor().selectionStart();
    qsizetype last = m_window->book()->lastMatch();
    // Each press of the next button must move the selection forward onto the term. The loop stops
    // when lastMatch no longer changes, at most 50 presses.
    for (int i = 0; i < 50; ++i) {
        next->click();
        if (m_window->book()->lastMatch() == last)
            break;
        QVERIFY(pane->textCursor().selectionStart() > first);
        QCOMPARE(pane->textCursor().selectedText(), QStringLiteral("祈り。"));
        last = m_window->book()->lastMatch();
    }
    // A new search leaves the button; pressing it before a click does nothing.
    search(QStringLiteral("祈り。"));
    const int before = pane->textCursor().selectionStart();
    next->click();
    QCOMPARE(pane->textCursor().selectionStart(), before);
}

void tst_Lumo35::tooManyHits()
{
    trigger("brelinserch");
    // A single common character exceeds the hit limit: an error message shows, the list stays
    // empty, and the term stays in the box.
    search(QStringLiteral("の"));
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages[0].text, QStringLiteral("該当件数が多すぎます"));
    QCOMPARE(m_ui->messages[0].title, QStringLiteral("エラー"));
    QCOMPARE(child<QListWidget>("List3")->count(), 0);
    QCOMPARE(child<QLineEdit>("Text1")->text(), QStringLiteral("の"));
}

void tst_Lumo35::anecdoteSearchAndExports()
{
    QTemporaryDir out;
    // The export goes into a temporary folder set through LUMO.DIR.
    startWithExportFolder(out.path());
    trigger("SERCH");
    search(QStringLiteral("旅人"));
    auto *list = child<QListWidget>("List1");
    const int hits = list->count();
    QVERIFY(hits >= 3);
    QVERIFY(enabled("KAKIDASI"));
    QVERIFY(!enabled("CLIP1"));
    const QString folder = out.path() + QDir::separator();
    // With no row selected, export writes all hits to "<term>.TXT"; the file must hold at least as
    // many empty lines as hits.
    trigger("KAKIDASI");
    QCOMPARE(m_window->exportFolder(), folder);
    const auto all = common::readTextLines(folder + QStringLiteral("旅人.TXT"));
    QVERIFY(all.has_value());
    QCOMPARE(all->count(QString()) >= hits, true);
    QCOMPARE(m_ui->messages.last().text, folder + QStringLiteral("に書き出ししました"));
    QCOMPARE(m_ui->messages.last().title, QStringLiteral("ﾌｧｲﾙ書出"));

    // Selecting the third row exports to "旅人 3.TXT", so the file number is the row plus one.
    click(list, 2);
    QVERIFY(enabled("CLIP1") && enabled("CUTTO"));
    trigger("KAKIDASI");
    const auto one = common::readTextLines(folder + QStringLiteral("旅人 3.TXT"));
    QVERIFY(one.has_value());
    QVERIFY(one->join("\n").contains(m_window->anecdoteHits()[2].title));
    // The term is selected in the anecdote shown.
    QCOMPARE(child<QPlainTextEdit>("RichTextBox1")->textCursor().selectedText(), QStringLiteral("旅人"));
}

void tst_Lumo35::exportFailure()
{
    // An export folder that does not exist gives a disk error message on export.
    startWithExportFolder(m_data->filePath("missing/folder"));
    trigger("SERCH");
    search(QStringLiteral("旅人"));
    trigger("KAKIDASI");
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("ディスクが用意されていません"));
    QCOMPARE(m_ui->messages.last().title, QStringLiteral("エラー"));
}

void tst_Lumo35::copies()
{
    trigger("SERCH");
    search(QStringLiteral("旅人"));
    QVERIFY(!enabled("CUTTO"));
    click(child<QListWidget>("List1"), 0);
    trigger("CLIP1");
    // CLIP1 copies the selected anecdote's whole text.
    QCOMPARE(m_ui->clipboard, m_window->anecdoteHits()[0].text);
    QCOMPARE(m_ui->messages.last().title, QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞ"));
    // The selection of the focused box, here the search box.
    auto *box = child<QLineEdit>("Text1");
    box->setText(QStringLiteral("選んだ語"));
    box->setFocus();
    // Selects the first two characters of the box.
    box->setSelection(0, 2);
    trigger("CUTTO");
    QCOMPARE(m_ui->clipboard, QStringLiteral("選ん"));
    QCOMPARE(m_ui->messages.last().title, QStringLiteral("部分ｸﾘｯﾌﾟﾎﾞｰﾄﾞ"));
    // A list has no selection to copy.
    child<QListWidget>("List1")->setFocus();
    trigger("CUTTO");
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("下段の本文をカーソルで反転してください"));
}

void tst_Lumo35::listViewsAndManual()
{
    // Each whole-book view disables its own command and enables the other. The book view shows one
    // block per line plus one more.
    trigger("BRELINITIRAN");
    QVERIFY(!enabled("BRELINITIRAN"));
    auto *pane = child<QPlainTextEdit>("RichTextBox1");
    QVERIFY(!pane->isHidden());
    QCOMPARE(pane->blockCount(), biography::biographyChapters().lastHitNumber.back() + 1);
    trigger("itiran");
    QVERIFY(enabled("BRELINITIRAN") && !enabled("itiran"));
    trigger("MANYUAL");
    QVERIFY(!enabled("MANYUAL"));
    // The manual fills List2 and hides the text pane.
    QVERIFY(child<QListWidget>("List2")->count() > 10);
    QVERIFY(pane->isHidden());
    // The whole-book views enable the manual again.
    trigger("BRELINITIRAN");
    QVERIFY(enabled("MANYUAL"));
    trigger("MANYUAL");
    trigger("itiran");
    QVERIFY(enabled("MANYUAL"));
    trigger("MANYUAL");
    trigger("brelinserch");
    QVERIFY(enabled("MANYUAL"));
    // The manual file is renamed away only around the trigger and restored before the checks, so
    // later tests still find it. The command stays enabled after the failure.
    QFile::rename(m_data->filePath("LUMO35.TXT"), m_data->filePath("manual.bak"));
    trigger("MANYUAL");
    QFile::rename(m_data->filePath("manual.bak"), m_data->filePath("LUMO35.TXT"));
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("LUMO35.TXTが見つかりません"));
    QVERIFY(enabled("MANYUAL"));
}

void tst_Lumo35::glossaryCommand()
{
    trigger("brelinserch");
    search(bookLine(401).mid(3, 4));
    trigger("syosai");
    // syosai opens the glossary window and stays disabled while it is open; QTRY_VERIFY polls
    // until the close is handled and the command is enabled again.
    QVERIFY(m_window->glossaryHost().window());
    QVERIFY(!enabled("syosai"));
    m_window->glossaryHost().window()->close();
    QTRY_VERIFY(enabled("syosai"));
}

void tst_Lumo35::dragHandle()
{
    trigger("brelinserch");
    glossary::PaneSplitter *splitter = m_window->bookSplitter();
    splitter->press();
    // Drags far past either end clamp the upper pane to 1 at the top and (8460 - 700) / 2 = 3880
    // at the bottom.
    splitter->move(-100000);
    splitter->release();
    QCOMPARE(splitter->upperHeight(), 1);
    splitter->press();
    splitter->move(100000);
    splitter->release();
    QCOMPARE(splitter->upperHeight(), (8460 - 700) / 2);
}

QTEST_MAIN(tst_Lumo35)
#include "tst_lumo35.moc"
