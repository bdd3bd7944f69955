/*
 * Drives the all-texts search window end to end against a demo data folder. Each test types a term
 * into the box and waits until no source is still running. It then checks the grouped rows, the
 * status label, the preview pane and what the launcher was asked to open. The demo folder is built
 * once, while fresh fake UI services and a fresh window are made for every test and destroyed
 * after it. The launcher is swapped for a lambda that only records program, arguments and folder,
 * so opening a hit can be checked without starting anything.
 */
#include "crosssearch/crosswindow.h"
#include "crosssearch/hitmodel.h"

#include "common/recordfile.h"

#include "support/demofolder.h"
#include "support/fakeuiservices.h"
#include "support/windowdriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeView>

#include <memory>

using crosssearch::Source;

class tst_CrossWindow : public QObject, public testsupport::WindowDriver
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void groupedWithCounts();
    void progressLine();
    void escapeCancels();
    void newSearchCancelsTheLast();
    void onlyTickedSources();
    void keyboardWalkShowsAndOpens();
    void doubleClickOpens();
    void blankTermSearchesNothing();
    void fitsASmallScreen();

private:
    // The window under test, handed to the WindowDriver base; it is null from cleanup() until the
    // next init() makes a new one.
    QWidget *drivenWindow() const override { return m_window.get(); }
    void searchFor(const QString &term);
    void waitUntilDone();
    QStringList groups() const;

    std::unique_ptr<testsupport::DemoFolder> m_data;
    std::unique_ptr<testsupport::FakeUiServices> m_ui;
    std::unique_ptr<crosssearch::CrossWindow> m_window;
    // One entry per launch request: the program followed by its arguments. It is filled by the
    // launcher set in init() and cleared before each test.
    QList<QStringList> m_opened;
    QStringList m_openedFolders; // the data folder each was opened on
};

void tst_CrossWindow::initTestCase()
{
    m_data = std::make_unique<testsupport::DemoFolder>();
    QVERIFY2(m_data->isValid(), qPrintable(m_data->error()));
}

void tst_CrossWindow::init()
{
    m_ui = std::make_unique<testsupport::FakeUiServices>();
    // Built on a reading-only view of the demo folder. The same view is passed to searchSource
    // when expected counts are worked out, so both sides search the same data.
    m_window = std::make_unique<crosssearch::CrossWindow>(m_data->folder().readingOnly());
    m_opened.clear();
    m_openedFolders.clear();
    // The launcher records each request and returns true, and no program is started, so tests can
    // count and compare m_opened.
    m_window->setLauncher([this](const QString &program, const QStringList &arguments, const QString &folder) {
        m_opened << (QStringList{program} + arguments);
        m_openedFolders << folder;
        return true;
    });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_CrossWindow::cleanup()
{
    // The window is destroyed before the fake UI services. After that, any window still open fails
    // the test, and the failure message names each one.
    m_window.reset();
    m_ui.reset();
    QVERIFY2(testsupport::windowsLeft().isEmpty(), qPrintable(testsupport::windowsLeft().join(u',')));
}

void tst_CrossWindow::searchFor(const QString &term)
{
    // Text1 is the search box; the search starts on Return, not on setting the text.
    auto *box = child<QLineEdit>("Text1");
    box->setFocus();
    box->setText(term);
    QTest::keyClick(box, Qt::Key_Return);
}

void tst_CrossWindow::waitUntilDone()
{
    // QTRY polls while running the event loop, so source answers reach the model; the search
    // counts as done once no source is left running, and fails after 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->model().running().empty(), 20000);
}

QStringList tst_CrossWindow::groups() const
{
    QStringList texts;
    const auto &model = m_window->model();
    for (int g = 0; g < model.rowCount(); ++g)
        texts << model.index(g, 0).data().toString();
    return texts;
}

void tst_CrossWindow::groupedWithCounts()
{
    searchFor("光");
    waitUntilDone();
    QStringList expected;
    int total = 0;
    // Expected captions come from searching each source directly. For example, a source with 12
    // hits reads as its name, a full-width space and "12件". The hit counts are also summed for
    // Label1.
    for (Source s : crosssearch::kAllSources) {
        const auto result = crosssearch::searchSource(m_data->folder().readingOnly(), s, "光");
        expected << crosssearch::sourceName(s) + QStringLiteral("　%1件").arg(result.hits.size());
        total += int(result.hits.size());
    }
    QCOMPARE(groups(), expected);
    QCOMPARE(child<QLabel>("Label1")->text(), QStringLiteral("%1件").arg(total));
    // The rows of a source are its hits, in its order.
    const auto &model = m_window->model();
    // Row 9 is taken as the Directions group; this holds only while Directions is the tenth entry
    // of kAllSources.
    const QModelIndex directions = model.index(9, 0);
    const auto result = crosssearch::searchSource(m_data->folder().readingOnly(), Source::Directions, "光");
    QCOMPARE(model.rowCount(directions), int(result.hits.size()));
    QCOMPARE(model.index(3, 0, directions).data().toString(), result.hits[3].where);
    const QString context = model.index(3, 1, directions).data().toString();
    // MarkStartRole gives the offset of the term within the context text; with a one-character
    // term, mid(start, 1) must be that term.
    const int start = model.index(3, 1, directions).data(crosssearch::HitModel::MarkStartRole).toInt();
    QCOMPARE(context.mid(start, 1), QStringLiteral("光"));
}

void tst_CrossWindow::progressLine()
{
    searchFor("普請");
    // Set before any source has answered: the sources still running.
    QVERIFY(child<QLabel>("Label1")->text().startsWith(QStringLiteral("検索中：お歌（かな）")));
    // The window reports searching right after Return, and stops once every source has answered.
    QVERIFY(m_window->isSearching());
    waitUntilDone();
    QVERIFY(child<QLabel>("Label1")->text().endsWith(QStringLiteral("件")));
    QVERIFY(!m_window->isSearching());
}

void tst_CrossWindow::escapeCancels()
{
    searchFor("の");
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QVERIFY(child<QLabel>("Label1")->text().startsWith(QStringLiteral("中止しました")));
    waitUntilDone();
    // What comes in after the cancel does not take the line back.
    QVERIFY(child<QLabel>("Label1")->text().startsWith(QStringLiteral("中止しました")));
    QVERIFY(m_window->isVisible()); // Escape does not close the main window
}

void tst_CrossWindow::newSearchCancelsTheLast()
{
    searchFor("光");
    // The second term goes in before the first search finishes; afterwards the groups and the
    // model's term must match the second term only.
    searchFor("普請");
    waitUntilDone();
    QStringList expected;
    for (Source s : crosssearch::kAllSources)
        expected << crosssearch::sourceName(s)
                + QStringLiteral("　%1件").arg(
                    crosssearch::searchSource(m_data->folder().readingOnly(), s, "普請").hits.size());
    QCOMPARE(groups(), expected);
    QCOMPARE(m_window->model().term(), QStringLiteral("普請"));
}

void tst_CrossWindow::onlyTickedSources()
{
    // Each source's check box is named "Check_" plus its sourceId. Only Directions stays ticked,
    // so exactly one group comes back.
    for (Source s : crosssearch::kAllSources)
        child<QCheckBox>(qPrintable("Check_" + crosssearch::sourceId(s)))->setChecked(s == Source::Directions);
    searchFor("普請");
    waitUntilDone();
    QCOMPARE(groups().size(), 1);
    QVERIFY(groups().first().startsWith(QStringLiteral("お指図")));
}

void tst_CrossWindow::keyboardWalkShowsAndOpens()
{
    searchFor("光");
    waitUntilDone();
    auto *tree = child<QTreeView>("Tree1");
    auto *pane = child<QPlainTextEdit>("Text2");
    // The first hit found is chosen and shown; ↓ walks on, the focus stays.
    const crosssearch::Hit *first = m_window->model().hitAt(tree->currentIndex());
    QVERIFY(first);
    // The pane shows CRLF as LF, so hit texts are compared in that form.
    const auto shown = [](const crosssearch::Hit *hit) { return QString(hit->text()).replace("\r\n", "\n"); };
    QCOMPARE(pane->toPlainText(), shown(first));
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Down);
    const crosssearch::Hit *second = m_window->model().hitAt(tree->currentIndex());
    QVERIFY(second && second != first);
    QCOMPARE(pane->toPlainText(), shown(second));
    QVERIFY(!pane->extraSelections().isEmpty()); // the term marked
    QVERIFY(tree->hasFocus());
    // Return on a hit row opens it through the launcher, with the hit's program and arguments, in
    // the folder that was searched.
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.first(), QStringList{second->place.program} + second->place.arguments);
    QCOMPARE(m_openedFolders, QStringList{m_data->path()}); // the folder searched
    // Tab leaves the pane as every text box does.
    pane->setFocus();
    QTest::keyClick(pane, Qt::Key_Tab);
    QVERIFY(!pane->hasFocus());
    // Tab from the box reaches the hits before the thirteen ticks.
    child<QLineEdit>("Text1")->setFocus();
    // At most three Tab presses from the box must reach the tree, which puts it before the check
    // boxes in tab order.
    for (int i = 0; i < 3 && !tree->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(tree->hasFocus());
}

void tst_CrossWindow::doubleClickOpens()
{
    searchFor("普請");
    waitUntilDone();
    auto *tree = child<QTreeView>("Tree1");
    const QModelIndex hit = tree->currentIndex();
    QVERIFY(m_window->model().hitAt(hit));
    tree->scrollTo(hit);
    const QRect rect = tree->visualRect(hit);
    // The click point must lie inside the viewport, or the mouse events would miss the row.
    QVERIFY(tree->viewport()->rect().contains(rect.center()));
    // A click and then a double click. A single recorded launch afterwards means the double click
    // opened the hit and the plain click opened nothing.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.first().first(), m_window->model().hitAt(hit)->place.program);
    // A source's own row opens nothing.
    tree->setCurrentIndex(m_window->model().index(0, 0));
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(m_opened.size(), 1);
}

void tst_CrossWindow::blankTermSearchesNothing()
{
    // A full-width space plus an ASCII space counts as blank: no groups are made and the label
    // asks for a term.
    searchFor(QStringLiteral("　 "));
    QCOMPARE(m_window->model().rowCount(), 0);
    QCOMPARE(child<QLabel>("Label1")->text(), QStringLiteral("検索語を入れてください"));
}

void tst_CrossWindow::fitsASmallScreen()
{
    const int width = m_window->width();
    searchFor("の"); // the progress line names every source
    QCOMPARE(m_window->width(), width);
    QVERIFY2(m_window->minimumSizeHint().width() <= 1024,
             qPrintable(QString::number(m_window->minimumSizeHint().width())));
    QVERIFY(m_window->width() <= 1280);
}

QTEST_MAIN(tst_CrossWindow)
#include "tst_crosswindow.moc"
