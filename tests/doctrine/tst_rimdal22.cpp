/*
 * Drives the main window through a fixture that opens a shared demo data folder once for the whole
 * test run and a fresh window before each test. The fixture records message boxes, clipboard
 * writes and program ends in `m_ui`, so the tests read those records instead of real dialogs. Each
 * test finds widgets and actions by object name, triggers actions, and checks the resulting
 * enabled states, list rows and pane text against the book file read in `init()`.
 */
#include "doctrine/KORVANMAIN.h"

#include "biography/booksearch.h"
#include "glossary/panesplitter.h"

#include "common/blanks.h"
#include "support/windowfixture.h"
#include "support/widgetdriver.h"
#include "common/textfile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace doctrine;

class tst_Rimdal22 : public QObject, private testsupport::WindowFixture<KORVANMAIN>
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void startUp();
    void refusedStart();
    void firstStartInAnEmptyFolderCreatesNothing();
    void searchListsChapterLabels();
    void chapterList();
    void wholeBookShowsLastLine();
    void copyOfSelection();
    void manual();

private:
    void search(const QString &term);
    void click(QListWidget *list, int row);

    QStringList m_book;
};

void tst_Rimdal22::initTestCase()
{
    openDemoFolder();
}

void tst_Rimdal22::cleanupTestCase()
{
    closeDemoFolder();
}

void tst_Rimdal22::init()
{
    openWindow();
    // The book's lines are reread for every test; a missing or unreadable file leaves an empty
    // list, so the tests that index into it would fail.
    m_book = common::readTextLines(m_data->filePath("rimdal.lmo")).value_or(QStringList());
}

void tst_Rimdal22::cleanup()
{
    closeWindow();
}

void tst_Rimdal22::search(const QString &term)
{
    testsupport::enterText(child<QLineEdit>("Text1"), term);
}

void tst_Rimdal22::click(QListWidget *list, int row)
{
    testsupport::clickRow(list, row);
}

void tst_Rimdal22::startUp()
{
    QVERIFY(m_window->isStarted());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Halvenn教教典検索"));
    // The book's line count must equal the last value in the chapter table's `lastHitNumber`, so
    // the table and the demo file stay in step.
    QCOMPARE(int(m_book.size()), biography::doctrineChapters().lastHitNumber.back()); // the demo book's length
    QCOMPARE(child<QLabel>("Label1")->text(), QStringLiteral("Halvenn教教典検索ソフト　Ver. ２.２"));
    QVERIFY(!enabled("CUTTO"));
    QVERIFY(enabled("syosai") && enabled("BRELINITIRAN") && enabled("ichirann2") && enabled("MANYUAL"));
    trigger("brelinserch");
    QVERIFY(child<QWidget>("Label1")->isHidden());
    QVERIFY(!child<QWidget>("List3")->isHidden());
    QCOMPARE(child<QLabel>("Label2")->frameShape(), QFrame::Box);
}

void tst_Rimdal22::refusedStart()
{
    QTemporaryDir dir;
    // A 99-byte file of blanks is enough to refuse the start with the "too short" message, and
    // `programEnds` counts exactly one end request.
    QFile ran(dir.filePath(QStringLiteral("Halvenn教典.ran")));
    QVERIFY(ran.open(QIODevice::WriteOnly));
    ran.write(QByteArray(99, ' '));
    ran.close();
    KORVANMAIN window{common::DataFolder(dir.path())};
    QVERIFY(!window.isStarted());
    QCOMPARE(m_ui->messages[0].text, QStringLiteral("エラーです　起動できません\rHalvenn教典.ran が短すぎます"));
    QCOMPARE(m_ui->programEnds, 1);
}

void tst_Rimdal22::firstStartInAnEmptyFolderCreatesNothing()
{
    QTemporaryDir dir;
    const common::DataFolder empty(dir.path());
    {
        KORVANMAIN window(empty);
        QVERIFY(!window.isStarted());
    }
    // A refused start must leave the folder without any files; otherwise the second start below
    // would find a file and report a different error.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    // ...so the next start refuses the same way, not with an empty book.
    KORVANMAIN again(empty);
    QVERIFY(!again.isStarted());
    // The fixture's window started without messages, so the first refusal is at index 0 and this
    // read failure is at index 1.
    QCOMPARE(m_ui->messages.size(), 2);
    QCOMPARE(m_ui->messages[1].text, QStringLiteral("エラーです　起動できません\rHalvenn教典.ran が読み込めません"));
}

void tst_Rimdal22::searchListsChapterLabels()
{
    trigger("brelinserch");
    // A piece of a line of the second chapter (lines 172 to 328).
    const QString term = m_book[199].mid(2, 7);
    search(term);
    auto *list = child<QListWidget>("List3");
    QVERIFY(list->count() >= 1);
    bool second = false;
    for (int i = 0; i < list->count(); ++i) {
        // Search rows carry a chapter label in full-width brackets; the chapter list in
        // `chapterList` is checked for the opposite.
        QVERIFY(list->item(i)->text().startsWith(QStringLiteral("（第")));
        second = second || list->item(i)->text().startsWith(QStringLiteral("（第二章）"));
    }
    QVERIFY(second);
    QCOMPARE(child<QLabel>("Label2")->text(), term);
    QVERIFY(!enabled("CUTTO"));
    // The upper pane's height is only fixed when fewer than 4 rows are found, so the check applies
    // only then.
    if (list->count() < 4)
        QCOMPARE(m_window->bookSplitter()->upperHeight(), 1000);
    click(list, 0);
    // The copy action stays disabled until a row has put text in the pane.
    QVERIFY(enabled("CUTTO"));
    QVERIFY(child<QPlainTextEdit>("RichTextBox1")->toPlainText().startsWith(QStringLiteral("第")));
}

void tst_Rimdal22::chapterList()
{
    trigger("ichirann2");
    QVERIFY(!enabled("ichirann2"));
    auto *list = child<QListWidget>("List3");
    QVERIFY(list->count() >= 10);
    for (int i = 0; i < list->count(); ++i)
        QVERIFY(!list->item(i)->text().startsWith(QStringLiteral("（")));
    QCOMPARE(common::trimBlanks(list->item(2)->text()), common::trimBlanks(m_book[328]));
    click(list, 2);
    auto *pane = child<QPlainTextEdit>("RichTextBox1");
    QVERIFY(pane->toPlainText().startsWith(QStringLiteral("第三章")));
    QCOMPARE(pane->textCursor().selectedText(), common::trimBlanks(m_book[328]));
}

void tst_Rimdal22::wholeBookShowsLastLine()
{
    trigger("BRELINITIRAN");
    QVERIFY(!enabled("BRELINITIRAN"));
    auto *pane = child<QPlainTextEdit>("RichTextBox1");
    // Every line of the text file, the last (empty) one included.
    QCOMPARE(pane->blockCount(), biography::doctrineChapters().lastHitNumber.back() + 1);
    QVERIFY(pane->toPlainText().contains(m_book[1351]));
}

void tst_Rimdal22::copyOfSelection()
{
    trigger("brelinserch");
    search(m_book[199].mid(2, 7));
    click(child<QListWidget>("List3"), 0);
    auto *pane = child<QPlainTextEdit>("RichTextBox1");
    const QString before = pane->toPlainText();
    pane->setFocus();
    trigger("CUTTO");
    QCOMPARE(m_ui->clipboard, pane->textCursor().selectedText());
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました"));
    QCOMPARE(m_ui->messages.last().title, QStringLiteral("部分ｸﾘｯﾌﾟﾎﾞｰﾄﾞ"));
    // The pane text must be unchanged, so the action copies the selection rather than cutting it.
    QCOMPARE(pane->toPlainText(), before);
}

void tst_Rimdal22::manual()
{
    trigger("MANYUAL");
    QVERIFY(!enabled("MANYUAL"));
    QVERIFY(child<QListWidget>("List2")->count() > 5);
    trigger("brelinserch");
    // The file is renamed back before the comparison, because a failed `QCOMPARE` returns at once
    // and would leave the shared demo folder without its manual.
    QFile::rename(m_data->filePath("rimdal22.TXT"), m_data->filePath("manual.bak"));
    trigger("MANYUAL");
    QFile::rename(m_data->filePath("manual.bak"), m_data->filePath("rimdal22.TXT"));
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("rimdal22.TXTが見つかりません"));
}

QTEST_MAIN(tst_Rimdal22)
#include "tst_rimdal22.moc"
