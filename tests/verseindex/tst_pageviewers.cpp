/*
 * Drives the main window and its two page viewers through Qt Test, giving each test function a
 * fresh Program and window. init must create the Program before openWindow, because makeWindow
 * dereferences m_program. The fixture's overrides delete leftover viewer windows and release the
 * Program. Tests trigger actions by object name, locate the viewer that opened with openViewer,
 * and read results from m_ui. The tests preload m_ui's answers list and then inspect its
 * questions, messages and beeps instead of real dialogs.
 */
#include "verseindex/VRDMAIN.h"
#include "verseindex/VRDPAGE.h"
#include "verseindex/program.h"
#include "verseindex/vrdromj.h"

#include "support/windowfixture.h"
#include "commonwidgets/verticallabel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace verseindex;

class tst_PageViewers : public QObject, private testsupport::WindowFixture<VRDMAIN>
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void manualToggle();
    void manualMissing();
    void workingWindowHidesManual();
    void windowItemsGreyWhileOpen_data();
    void windowItemsGreyWhileOpen();
    void pageViewerOpensOnSecondSpread();
    void pageDialog_data();
    void pageDialog();
    void partDialog_data();
    void partDialog();
    void commentaryClick();

private:
    template <class W>
    W *openViewer(const char *item);

    // The window is built over the Program that init has just created. Calling openWindow before
    // m_program is set would dereference a null pointer.
    std::unique_ptr<VRDMAIN> makeWindow() override { return std::make_unique<VRDMAIN>(*m_program); }
    void closeOwnWindows() override;
    // Dropping the Program after each test means the next test builds a new one over the demo
    // folder as it is at that point.
    void afterWindowClosed() override { m_program.reset(); }

    std::unique_ptr<Program> m_program;
};

void tst_PageViewers::initTestCase()
{
    openDemoFolder();
}

void tst_PageViewers::cleanupTestCase()
{
    closeDemoFolder();
}

void tst_PageViewers::init()
{
    m_program = std::make_unique<Program>(m_data->folder());
    openWindow();
}

void tst_PageViewers::cleanup()
{
    closeWindow();
}

// Viewers are gathered into guarded pointers before any deletion. If deleting one widget also
// destroys another, the later entry becomes null instead of dangling.
void tst_PageViewers::closeOwnWindows()
{
    QList<QPointer<QWidget>> viewers;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<VRDPAGE *>(w) || qobject_cast<vrdromj *>(w))
            viewers.append(w);
    }
    qDeleteAll(viewers);
}

// Returns the first top-level widget of type W after the action fires, or nullptr when none
// opened. Callers check that result with QVERIFY.
template <class W>
W *tst_PageViewers::openViewer(const char *item)
{
    m_window->item(item)->trigger();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *viewer = qobject_cast<W *>(w))
            return viewer;
    }
    return nullptr;
}

// The manual action toggles between the List2 pane, which shows the manual, and the Picture1 pane.
// The manual's first line is its title and its second line is blank.
void tst_PageViewers::manualToggle()
{
    auto *list = m_window->findChild<QListWidget *>("List2");
    auto *picture = m_window->findChild<QWidget *>("Picture1");
    QVERIFY(list->isHidden());
    m_window->item("MANYUARU")->trigger();
    QVERIFY(m_window->manualShown());
    QVERIFY(!list->isHidden());
    QVERIFY(picture->isHidden());
    QVERIFY(list->count() > 10);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Veridan検索ソフト「Veridan索引」Ver. 6.2　操作説明書"));
    QCOMPARE(list->item(1)->text(), QString());
    m_window->item("MANYUARU")->trigger();
    QVERIFY(!m_window->manualShown());
    QVERIFY(list->isHidden());
    QVERIFY(!picture->isHidden());
    // A successful toggle must not raise any message box.
    QVERIFY(m_ui->messages.isEmpty());
}

// The manual file is renamed back before any assertion runs, so a failing check cannot leave the
// shared demo folder without it.
void tst_PageViewers::manualMissing()
{
    QVERIFY(QFile::rename(m_data->filePath("vrdbk62.TXT"), m_data->filePath("manual.bak")));
    m_window->item("MANYUARU")->trigger();
    QVERIFY(QFile::rename(m_data->filePath("manual.bak"), m_data->filePath("vrdbk62.TXT")));
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages[0].text, QStringLiteral("vrdbk62.TXTが見つかりません"));
    QCOMPARE(m_ui->messages[0].title, QStringLiteral("エラー"));
    QVERIFY(!m_window->manualShown());
    // Even though the manual failed to open, the picture pane stays hidden.
    QVERIFY(m_window->findChild<QWidget *>("Picture1")->isHidden());
    // The next command tries again.
    m_window->item("MANYUARU")->trigger();
    QVERIFY(m_window->manualShown());
}

// Opening the page viewer hides both panes but leaves the manual flag set. The next toggle turns
// the manual off and shows the picture, and the third toggle shows the list again.
void tst_PageViewers::workingWindowHidesManual()
{
    m_window->item("MANYUARU")->trigger();
    QVERIFY(openViewer<VRDPAGE>("VRDBK"));
    QVERIFY(m_window->findChild<QListWidget *>("List2")->isHidden());
    QVERIFY(m_window->findChild<QWidget *>("Picture1")->isHidden());
    QVERIFY(m_window->manualShown());
    m_window->item("MANYUARU")->trigger();
    QVERIFY(!m_window->findChild<QWidget *>("Picture1")->isHidden());
    m_window->item("MANYUARU")->trigger();
    QVERIFY(!m_window->findChild<QListWidget *>("List2")->isHidden());
}

void tst_PageViewers::windowItemsGreyWhileOpen_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("page viewer") << "VRDBK";
    QTest::newRow("romanized viewer") << "RVRDBK";
}

// Each viewer's menu action is disabled while that viewer is open, and the viewer opens maximized.
// QTRY_VERIFY waits for the action to be re-enabled after close.
void tst_PageViewers::windowItemsGreyWhileOpen()
{
    QFETCH(QString, item);
    QAction *action = m_window->item(qPrintable(item));
    QVERIFY(action->isEnabled());
    action->trigger();
    QVERIFY(!action->isEnabled());
    QWidget *viewer = nullptr;
    // The fixture deletes viewers between tests, so at most the one viewer opened here is found.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<VRDPAGE *>(w) || qobject_cast<vrdromj *>(w))
            viewer = w;
    }
    QVERIFY(viewer);
    QVERIFY(viewer->isMaximized() || viewer->windowState() & Qt::WindowMaximized);
    viewer->close();
    QTRY_VERIFY(action->isEnabled());
}

// The vertical viewer opens on the spread of pages 2 and 3; labels 31 and 32 hold the page
// numbers. ZENKOU steps back to page 1, which stands alone with label 31 empty, and a second
// ZENKOU stays there. JIGOU returns to (2).
void tst_PageViewers::pageViewerOpensOnSecondSpread()
{
    VRDPAGE *page = openViewer<VRDPAGE>("VRDBK");
    QVERIFY(page);
    QCOMPARE(page->windowTitle(), QStringLiteral("Veridan"));
    QCOMPARE(page->labelText(31), QStringLiteral("(2)"));
    QCOMPARE(page->labelText(32), QStringLiteral("(3)"));
    QCOMPARE(page->findChild<QPlainTextEdit *>("Text1")->toPlainText(), QString());
    page->findChild<QAction *>("ZENKOU")->trigger();
    QCOMPARE(page->labelText(31), QString());
    QCOMPARE(page->labelText(32), QStringLiteral("(1)"));
    page->findChild<QAction *>("ZENKOU")->trigger();
    QCOMPARE(page->labelText(32), QStringLiteral("(1)"));
    page->findChild<QAction *>("JIGOU")->trigger();
    QCOMPARE(page->labelText(31), QStringLiteral("(2)"));

    // The romanized viewer marks page numbers with dashes, and label 25 shows the part numeral.
    vrdromj *romaji = openViewer<vrdromj>("RVRDBK");
    QVERIFY(romaji);
    QCOMPARE(romaji->labelText(31), QStringLiteral("-2-"));
    QCOMPARE(romaji->labelText(32), QStringLiteral("-3-"));
    QCOMPARE(romaji->labelText(25), QStringLiteral("I,"));
}

// Every row runs in both viewers. page is the page expected after the dialog and questions is how
// many prompts were shown. Rows that close or cancel leave the viewer on its opening page 3.
void tst_PageViewers::pageDialog_data()
{
    QTest::addColumn<bool>("romanized");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("questions");
    for (bool romanized : {false, true}) {
        const char *v = romanized ? "romanized: " : "vertical: ";
        QTest::addRow("%s5", v) << romanized << QStringList{"5"} << 5 << 1;
        QTest::addRow("%sfull-width 5", v) << romanized << QStringList{"５"} << 5 << 1;
        // 478 is past the last page, so the viewer asks again, and the empty second answer then
        // cancels.
        QTest::addRow("%s478 asks again", v) << romanized << QStringList{"478", ""} << 3 << 2;
        QTest::addRow("%sletter closes", v) << romanized << QStringList{"a"} << 3 << 1;
        QTest::addRow("%s0 closes", v) << romanized << QStringList{"0"} << 3 << 1;
        // An empty answers list makes the first prompt cancel.
        QTest::addRow("%scancel", v) << romanized << QStringList{} << 3 << 1;
        QTest::addRow("%s477", v) << romanized << QStringList{"477"} << 477 << 1;
    }
}

void tst_PageViewers::pageDialog()
{
    QFETCH(bool, romanized);
    QFETCH(QStringList, answers);
    QFETCH(int, page);
    QFETCH(int, questions);
    m_ui->answers = answers;
    int current = 0;
    if (romanized) {
        vrdromj *w = openViewer<vrdromj>("RVRDBK");
        w->findChild<QAction *>("R_PAGE")->trigger();
        current = w->currentPage();
    } else {
        VRDPAGE *w = openViewer<VRDPAGE>("VRDBK");
        w->findChild<QAction *>("O_PAGE")->trigger();
        current = w->currentPage();
    }
    QCOMPARE(current, page);
    QCOMPARE(m_ui->questions.size(), questions);
    QCOMPARE(m_ui->questions[0].prompt, QStringLiteral("何ページ"));
    QCOMPARE(m_ui->questions[0].title, QStringLiteral("ページ入力"));
    // No page answer in any row, valid or not, may beep.
    QCOMPARE(m_ui->beeps, 0);
}

// beeps and invalid count beeps and error messages, questions counts prompts, and moved says
// whether the viewer ends on page 477. The vertical viewer beeps on part 18 but the romanized one
// does not; both then ask for the part again. A part and verse that name no verse give one error
// message and repeat the part prompt.
void tst_PageViewers::partDialog_data()
{
    QTest::addColumn<bool>("romanized");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("invalid");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("moved");
    QTest::newRow("vertical: part 18 beeps") << false << QStringList{"18", ""} << 1 << 0 << 2 << false;
    QTest::newRow("romanized: part 18 is silent") << true << QStringList{"18", ""} << 0 << 0 << 2 << false;
    QTest::newRow("vertical: verse 200 beeps") << false << QStringList{"1", "200", ""} << 1 << 0 << 3 << false;
    QTest::newRow("romanized: verse 200 beeps") << true << QStringList{"1", "200", ""} << 1 << 0 << 3 << false;
    QTest::newRow("vertical: part 0 is no verse") << false << QStringList{"0", "5", ""} << 0 << 1 << 3 << false;
    QTest::newRow("romanized: 2-48 is no verse") << true << QStringList{"2", "48", ""} << 0 << 1 << 3 << false;
    QTest::newRow("vertical: 17-75") << false << QStringList{"17", "75"} << 0 << 0 << 2 << true;
    QTest::newRow("romanized: full-width 17-75") << true << QStringList{"１７", "７５"} << 0 << 0 << 2 << true;
    QTest::newRow("vertical: cancel at the verse") << false << QStringList{"3"} << 0 << 0 << 2 << false;
}

void tst_PageViewers::partDialog()
{
    QFETCH(bool, romanized);
    QFETCH(QStringList, answers);
    QFETCH(int, beeps);
    QFETCH(int, invalid);
    QFETCH(int, questions);
    QFETCH(bool, moved);
    m_ui->answers = answers;
    int current = 0;
    if (romanized) {
        vrdromj *w = openViewer<vrdromj>("RVRDBK");
        w->findChild<QAction *>("R_NANGOU")->trigger();
        current = w->currentPage();
    } else {
        VRDPAGE *w = openViewer<VRDPAGE>("VRDBK");
        w->findChild<QAction *>("NANGOU")->trigger();
        current = w->currentPage();
    }
    QCOMPARE(m_ui->beeps, beeps);
    QCOMPARE(int(m_ui->messages.size()), invalid);
    if (invalid) {
        QCOMPARE(m_ui->messages[0].text, QStringLiteral("無効です"));
        QCOMPARE(m_ui->messages[0].title, QStringLiteral("エラー"));
        QCOMPARE(m_ui->questions.last().title, QStringLiteral("号数入力"));
    }
    QCOMPARE(m_ui->questions.size(), questions);
    QCOMPARE(m_ui->questions[0].prompt, QStringLiteral("何号？"));
    // After an error message the second question is the repeated part prompt; otherwise it must be
    // the verse prompt.
    if (questions > 1 && m_ui->questions[1].title != QStringLiteral("号数入力"))
        QCOMPARE(m_ui->questions[1].prompt, QStringLiteral("何番？"));
    // An unmoved viewer stays on its opening page 3, and verse 17-75 lies on page 477.
    QCOMPARE(current, moved ? 477 : 3);
}

// Clicking a verse-number label fills Text1 with that verse's commentary. show() is needed so that
// the simulated click reaches a visible widget.
void tst_PageViewers::commentaryClick()
{
    VRDPAGE *page = openViewer<VRDPAGE>("VRDBK");
    auto *text = page->findChild<QPlainTextEdit *>("Text1");
    auto *number = page->findChild<common::VerticalLabel *>("Label3");
    QVERIFY(number);
    page->show();
    QTest::mouseClick(number, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(text->toPlainText().contains(QStringLiteral("第一号第")));
    // The pane keeps its text while spreads are turned.
    page->nextSpread();
    QVERIFY(!text->toPlainText().isEmpty());
    page->showCommentary(8);
    // Here askPage runs with whatever answers m_ui holds at this point. The second call, answering
    // 477, moves the viewer to the last spread.
    page->askPage();
    m_ui->answers = QStringList{"477"};
    page->askPage();
    page->showCommentary(8); // the last page has an empty slot
    QCOMPARE(text->toPlainText(), QString());
}

QTEST_MAIN(tst_PageViewers)
#include "tst_pageviewers.moc"
