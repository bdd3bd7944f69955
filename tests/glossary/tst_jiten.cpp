/*
 * Exercises the jiten glossary window as GlossaryHost opens it from a host main window. It checks
 * the terms the window searches, the lists and text it fills, its back history, its pane heights,
 * and which host commands it disables and gives back. initTestCase writes one glossary file into a
 * temporary folder for the whole run. init builds a fresh FakeUiServices, host, host window,
 * search box and two commands for each test, and cleanup tears them down in reverse. Tests reach
 * widgets by object name and read shown messages and program ends from m_ui.
 */
#include "glossary/glossaryhost.h"
#include "glossary/glossaryview.h"
#include "glossary/jiten.h"
#include "glossary/panesplitter.h"

#include "support/fakeuiservices.h"
#include "support/windowdriver.h"
#include "support/widgetdriver.h"
#include "support/fixtures.h"
#include "commonwidgets/twips.h"

#include <QAction>
#include <QGuiApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace glossary;
using testsupport::entry;

class tst_Jiten : public QObject, private testsupport::WindowDriver
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void openWithHostSelection_data();
    void openWithHostSelection();
    void missingFileAtHost();
    void missingFileAtLoad();
    void typedSearch();
    void nothingFound();
    void pickRelatedAndBack();
    void relatedAfterListDisplayFollowsFirstHit();
    void emptyRelatedRowDoesNothing();
    void listHeights_data();
    void listHeights();
    void categoryLists();
    void clearKeepsBackHistory();
    void closeEnablesHostCommands_data();
    void closeEnablesHostCommands();

private:
    // Null once the host has no window, as after a close or a failed open.
    QWidget *drivenWindow() const override { return m_host ? m_host->window() : nullptr; }
    jiten *openFrom(const QString &selection, const QString &fallback = QString());
    void click(QListWidget *list, int row);
    void typeSearch(const QString &term);

    QTemporaryDir m_dir;
    testsupport::FakeUiServices *m_ui = nullptr;
    GlossaryHost *m_host = nullptr;
    QMainWindow *m_hostWindow = nullptr;
    QLineEdit *m_hostBox = nullptr;
    QAction *m_hostCommand = nullptr;
    QAction *m_mainCommand = nullptr;
    // Answer the close-command predicate from init gives; a test sets it to claim that the main
    // command's window is open.
    bool m_mainCommandsWindowOpen = false;
};

void tst_Jiten::initTestCase()
{
    // The second line is the title that Label2 shows; "*end" closes the entries.
    QStringList file{"注記", "Halvenn教 用語辞書", ""};
    // The two arrow lines of 天光's body become the first two rows of the related list; its first
    // body line is plain text and is not listed there.
    file += entry("Y", "天光", "てんこう", {"天の光の説明。", "→北野村", "→光明"});
    file += entry("Y", "光明", "こうめい", {"→天光"});
    file += entry("D", "北野村", "きたのむら", {"地名の説明。"});
    // A ten-character head, the longest selection that openWithHostSelection shows the host
    // passing through unchanged.
    file += entry("Y", "一二三四五六七八九十", "じゅう");
    file += entry("H", "高瀬伊三郎", "たかせいさぶろう", {"人名の説明。"});
    // Each family adds that many G entries sharing one prefix, so a search for the prefix gets 3,
    // 4, 10 or 11 hits for listHeights.
    const QList<QPair<QString, int>> families = {{"丙", 3}, {"丁", 4}, {"戊", 10}, {"己", 11}};
    for (const auto &family : families) {
        for (int i = 1; i <= family.second; ++i)
            file += entry("G", family.first + QString::number(i), "よみ");
    }
    file += "*end";
    QVERIFY(testsupport::writeLines(m_dir.filePath("wendik.jtn"), file));
}

void tst_Jiten::init()
{
    m_ui = new testsupport::FakeUiServices;
    // m_ui is made first so that messages shown while the host runs are recorded in it.
    m_host = new GlossaryHost(common::DataFolder(m_dir.path()), JitenConfig());
    m_hostWindow = new QMainWindow;
    m_hostBox = new QLineEdit(m_hostWindow);
    m_hostWindow->setCentralWidget(m_hostBox);
    m_hostCommand = m_hostWindow->menuBar()->addAction("用語集(&Y)");
    m_mainCommand = new QAction("用語検索(&Y)", m_hostWindow);
    // The host command is disabled while the window is open; the main command is given back on
    // close only when its predicate returns false.
    m_host->addUnloadCommand(m_hostCommand);
    m_host->addCloseCommand(m_mainCommand, [this] { return m_mainCommandsWindowOpen; });
    m_hostWindow->show();
}

void tst_Jiten::cleanup()
{
    // The jiten window is removed first, while the host that reports it still exists.
    if (m_host->window())
        delete m_host->window();
    delete m_hostWindow;
    delete m_host;
    delete m_ui;
    // Every window of the test went with it.
    QVERIFY2(testsupport::windowsLeft().isEmpty(), qPrintable(testsupport::windowsLeft().join(u',')));
}

jiten *tst_Jiten::openFrom(const QString &selection, const QString &fallback)
{
    // open reads the selected text of the focused box as its term, so the text is selected and
    // focused first; openWithHostSelection shows it takes fallback when that text is empty or
    // longer than ten characters.
    m_hostBox->setText(selection);
    m_hostBox->selectAll();
    m_hostBox->setFocus();
    m_host->open(m_hostWindow, m_hostCommand, fallback);
    return m_host->window();
}

void tst_Jiten::click(QListWidget *list, int row)
{
    testsupport::clickRow(list, row);
}

void tst_Jiten::typeSearch(const QString &term)
{
    auto *box = child<QLineEdit>("Text3");
    // keyClicks types ASCII only; the term goes in as an input method would.
    box->setText(term);
    // Return runs the search on the text just set.
    QTest::keyClick(box, Qt::Key_Return);
}

void tst_Jiten::openWithHostSelection_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<int>("rows");
    // Selections of up to ten characters are searched as they are, the eleven-character one is
    // replaced by the fallback, and with neither the window opens with an empty box and no hits.
    QTest::newRow("selection of 2") << "天光"
                                    << "光明"
                                    << "天光" << 1;
    QTest::newRow("selection of 10") << "一二三四五六七八九十"
                                     << "光明"
                                     << "一二三四五六七八九十" << 1;
    QTest::newRow("selection of 11 takes the fallback") << "一二三四五六七八九十一"
                                                        << "光明"
                                                        << "光明" << 1;
    QTest::newRow("no selection, no fallback") << ""
                                               << ""
                                               << "" << 0;
}

void tst_Jiten::openWithHostSelection()
{
    QFETCH(QString, selection);
    QFETCH(QString, fallback);
    QFETCH(QString, searched);
    QFETCH(int, rows);
    jiten *w = openFrom(selection, fallback);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("用語"));
    // glossaryTerm holds the term the host chose, which must match the box.
    QCOMPARE(m_host->glossaryTerm, searched);
    QCOMPARE(child<QLineEdit>("Text3")->text(), searched);
    QCOMPARE(child<QListWidget>("List1")->count(), rows);
    QCOMPARE(child<QLabel>("Label2")->text(), QStringLiteral("Halvenn教 用語辞書"));
    // The host command stays disabled while the window is open.
    QVERIFY(!m_hostCommand->isEnabled());
    QVERIFY(child<QLineEdit>("Text2")->isHidden());
}

void tst_Jiten::missingFileAtHost()
{
    QTemporaryDir empty;
    GlossaryHost host(common::DataFolder(empty.path()), JitenConfig());
    // With no glossary file, opening through the host only warns: no window is made, the command
    // stays enabled and the program is not ended.
    host.open(m_hostWindow, m_hostCommand, QString());
    QVERIFY(!host.window());
    QVERIFY(!m_host->window());
    QVERIFY(m_hostCommand->isEnabled());
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages[0].text, QStringLiteral("辞書ファイル(wendik.jtn)がありません"));
    QCOMPARE(m_ui->messages[0].title, QString());
    QCOMPARE(m_ui->messages[0].icon, common::UiServices::Icon::Warning);
    QCOMPARE(m_ui->programEnds, 0);
}

void tst_Jiten::missingFileAtLoad()
{
    QTemporaryDir empty;
    GlossaryState state;
    // Built directly, a jiten that finds no file reports not loaded and ends the program once,
    // unlike the host path above.
    jiten w(common::DataFolder(empty.path()), JitenConfig(), state, QString());
    QVERIFY(!w.isLoaded());
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages[0].text, QStringLiteral("辞書ファイル(wendik.jtn)がありません"));
    QCOMPARE(m_ui->programEnds, 1);
}

void tst_Jiten::typedSearch()
{
    QVERIFY(openFrom(QString()));
    // 光 is in the heads of 天光 and 光明 only, so there are two hits; no row is current yet, but the
    // text and related list already show the first hit.
    typeSearch("光");
    auto *list = child<QListWidget>("List1");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("天光 《 てんこう 》"));
    QCOMPARE(list->currentRow(), -1);
    QVERIFY(
        child<QPlainTextEdit>("Text1")->toPlainText().startsWith(QStringLiteral("【天光】 《 てんこう 》\n\n天の光")));
    auto *related = child<QListWidget>("List2");
    // The related list keeps ten rows; only the arrow lines of the body fill rows and the rest
    // stay empty.
    QCOMPARE(related->count(), 10);
    QCOMPARE(related->item(0)->text(), QStringLiteral("→北野村"));
    QCOMPARE(related->item(2)->text(), QString());
    // currentTerm stays empty until a hit is clicked.
    QCOMPARE(m_host->state().currentTerm, QString());
    QVERIFY(m_ui->messages.isEmpty());
}

void tst_Jiten::nothingFound()
{
    QVERIFY(openFrom(QString()));
    typeSearch("光");
    // 説明 appears only in bodies, so this head search finds nothing, and the failed search also
    // clears the box, the text and both lists.
    typeSearch("説明");
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages[0].text, QStringLiteral("該当するものがありません"));
    QCOMPARE(m_ui->messages[0].title, QString());
    QCOMPARE(m_ui->messages[0].icon, common::UiServices::Icon::Warning);
    QCOMPARE(child<QLineEdit>("Text3")->text(), QString());
    QCOMPARE(child<QPlainTextEdit>("Text1")->toPlainText(), QString());
    QCOMPARE(child<QListWidget>("List1")->count(), 0);
    QCOMPARE(child<QListWidget>("List2")->count(), 0);
    // The hourglass went with the scan, before the message.
    QVERIFY(!m_ui->messages[0].busyPointer);
    QVERIFY(!QGuiApplication::overrideCursor());
    // Blanks only: nothing happens.
    typeSearch("  ");
    QCOMPARE(m_ui->messages.size(), 1);
}

void tst_Jiten::pickRelatedAndBack()
{
    QVERIFY(openFrom(QString()));
    auto *back = m_host->window()->findChild<QAction *>("return1");
    QVERIFY(!back->isEnabled());
    typeSearch("光");
    // Clicking a hit puts its head, with a trailing blank, in the box and in currentTerm.
    click(child<QListWidget>("List1"), 0);
    QCOMPARE(child<QLineEdit>("Text3")->text(), QStringLiteral("天光 "));
    QCOMPARE(m_host->state().currentTerm, QStringLiteral("天光 "));
    QVERIFY(!back->isEnabled()); // nothing to go back to yet
    // A related row searches its target, here 北野村, which gives back its first step.
    click(child<QListWidget>("List2"), 0);
    QCOMPARE(child<QLineEdit>("Text3")->text(), QStringLiteral("北野村"));
    QCOMPARE(child<QListWidget>("List1")->count(), 1);
    QVERIFY(back->isEnabled());
    back->trigger();
    QCOMPARE(child<QLineEdit>("Text3")->text(), QStringLiteral("天光 "));
    QCOMPARE(child<QListWidget>("List1")->item(0)->text(), QStringLiteral("天光 《 てんこう 》"));
    // A second back returns to 北野村, so back moves between the last two terms.
    back->trigger();
    QCOMPARE(child<QLineEdit>("Text3")->text(), QStringLiteral("北野村"));
}

void tst_Jiten::relatedAfterListDisplayFollowsFirstHit()
{
    QVERIFY(openFrom(QString()));
    typeSearch("光");
    // With no hit clicked, the related list is the first hit's; its row 1 is →光明, so 光明 is
    // searched.
    click(child<QListWidget>("List2"), 1);
    QCOMPARE(child<QLineEdit>("Text3")->text(), QStringLiteral("光明"));
}

void tst_Jiten::emptyRelatedRowDoesNothing()
{
    QVERIFY(openFrom(QString()));
    typeSearch("光");
    // Row 5 is one of the empty rows; clicking it leaves the box and the hits as they were.
    click(child<QListWidget>("List2"), 5);
    QCOMPARE(child<QLineEdit>("Text3")->text(), QStringLiteral("光"));
    QCOMPARE(child<QListWidget>("List1")->count(), 2);
}

void tst_Jiten::listHeights_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("height");
    // Three hits give 1000 twips, four give 2100 and ten give 3200, while eleven expect (8595 -
    // 2500) / 2 = 3047, less than for ten.
    QTest::newRow("3 hits") << "丙" << 1000;
    QTest::newRow("4 hits") << "丁" << 2100;
    QTest::newRow("10 hits") << "戊" << 3200;
    QTest::newRow("11 hits") << "己" << (8595 - 2500) / 2;
}

void tst_Jiten::listHeights()
{
    QFETCH(QString, term);
    QFETCH(int, height);
    QVERIFY(openFrom(QString()));
    typeSearch(term);
    // upperHeight is in twips and the list's pixel height is its conversion; Text1 starts 60 twips
    // below the list, which starts at 700, e.g. 700 + 1000 + 60 = 1760 twips for three hits.
    QCOMPARE(m_host->window()->splitter()->upperHeight(), height);
    QCOMPARE(child<QListWidget>("List1")->height(), common::twipsToPixels(height));
    auto *text = child<QPlainTextEdit>("Text1");
    QCOMPARE(text->y(), common::twipsToPixels(700 + height + 60));
}

void tst_Jiten::categoryLists()
{
    QVERIFY(openFrom(QString()));
    // jinmei lists the H entry only; yogo1 lists the three Y entries 天光, 光明 and the ten-character
    // head.
    m_host->window()->findChild<QAction *>("jinmei")->trigger();
    auto *list = child<QListWidget>("List1");
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("高瀬伊三郎 《 たかせいさぶろう 》"));
    m_host->window()->findChild<QAction *>("yogo1")->trigger();
    QCOMPARE(list->count(), 3);
    QVERIFY(m_ui->messages.isEmpty());
}

void tst_Jiten::clearKeepsBackHistory()
{
    QVERIFY(openFrom("天光"));
    typeSearch("光明");
    click(child<QListWidget>("List1"), 0);
    auto *back = m_host->window()->findChild<QAction *>("return1");
    QVERIFY(back->isEnabled());
    // serch clears the list and box but not the history, so back still returns to 天光, the term
    // before 光明.
    m_host->window()->findChild<QAction *>("serch")->trigger();
    QCOMPARE(child<QListWidget>("List1")->count(), 0);
    QCOMPARE(child<QLineEdit>("Text3")->text(), QString());
    QVERIFY(back->isEnabled());
    back->trigger();
    QCOMPARE(child<QLineEdit>("Text3")->text(), QStringLiteral("天光"));
}

void tst_Jiten::closeEnablesHostCommands_data()
{
    QTest::addColumn<bool>("closeCommand"); // 閉じる, else the close box
    QTest::addColumn<bool>("windowOpen");   // the main command's window is open
    QTest::newRow("close box") << false << false;
    QTest::newRow("閉じる") << true << false;
    QTest::newRow("close box, its window open") << false << true;
    QTest::newRow("閉じる, its window open") << true << true;
}

// Both ways of closing do the same, and give back only the commands of
// windows that are not open.
void tst_Jiten::closeEnablesHostCommands()
{
    QFETCH(bool, closeCommand);
    QFETCH(bool, windowOpen);
    QVERIFY(openFrom(QString()));
    // Disabled here so the check after closing shows whether the close enabled it again.
    m_mainCommand->setEnabled(false);
    m_mainCommandsWindowOpen = windowOpen;
    if (closeCommand)
        m_host->window()->findChild<QAction *>("owari")->trigger();
    else
        m_host->window()->close();
    // The window is gone only once the close completes, so the check retries until the host
    // reports none.
    QTRY_VERIFY(!m_host->window());
    QVERIFY(m_hostCommand->isEnabled());
    // The main command comes back only when its predicate says its own window is closed.
    QCOMPARE(m_mainCommand->isEnabled(), !windowOpen);
}

QTEST_MAIN(tst_Jiten)
#include "tst_jiten.moc"
