/*
 * Checks how each program takes a place: key/value options such as search and row, parsed from a
 * command line or built in code. commandLine tests the parsing on its own. The window tests build
 * one program's main window on the demo folder, call showPlace, and inspect the list, current row,
 * focus and text it leaves behind. A further test checks that a place named by an all-texts hit
 * shows that same hit. The last test starts a second rimdal22 and expects its place to arrive here
 * through acceptPlaces. Each test gets fresh fake UI services, and cleanup fails on any window
 * left open.
 */
#include "biography/KORVANMAIN.h"
#include "biography/about.h"
#include "biography/booksearch.h"
#include "crosssearch/crosssearch.h"
#include "directions/about.h"
#include "directions/corpus.h"
#include "directions/pellor_main.h"
#include "doctrine/KORVANMAIN.h"
#include "doctrine/about.h"
#include "glossaryapp/KORVANMAIN.h"
#include "glossaryapp/about.h"
#include "songnotes/VRDMAIN.h"
#include "songnotes/about.h"
#include "songnotes/program.h"
#include "songnotes/vrdbk1.h"
#include "verseindex/VRDGOU.h"
#include "verseindex/VRDMAIN.h"
#include "verseindex/lookup.h"
#include "verseindex/about.h"
#include "verseindex/program.h"

#include "commonwidgets/placeserver.h"
#include "commonwidgets/verticallabel.h"

#include "support/widgetdriver.h"
#include "support/demofolder.h"
#include "support/fakeuiservices.h"
#include "support/windowdriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

#include <memory>

namespace {

// Returns the first visible top-level widget of type T with this object name, or nullptr.
// showPlace opens some viewers as windows of their own, and this is how the tests find them.
template <class T>
T *topLevel(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && w->objectName() == QLatin1String(name) && w->isVisible())
            return t;
    return nullptr;
}

QString shownText(const QPlainTextEdit *box)
{
    return box->toPlainText();
}

// Turns text into what a plain text box shows. CRLF is replaced first, then any lone CR, so a CRLF
// pair becomes one line break and not two.
QString asShown(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

} // namespace

class tst_Places : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void commandLine_data();
    void commandLine();
    void verse();
    void section();
    void directionsHit();
    void bookHits_data();
    void bookHits();
    void glossaryEntry_data();
    void glossaryEntry();
    void crossSearchPlacesOpenTheSameHit();
    void handedToTheRunningCopy();

private:
    std::unique_ptr<testsupport::DemoFolder> m_data;
    std::unique_ptr<testsupport::FakeUiServices> m_ui;
};

void tst_Places::initTestCase()
{
    m_data = std::make_unique<testsupport::DemoFolder>();
    QVERIFY2(m_data->isValid(), qPrintable(m_data->error()));
}

void tst_Places::init()
{
    m_ui = std::make_unique<testsupport::FakeUiServices>();
}

void tst_Places::cleanup()
{
    m_ui.reset();
    QVERIFY2(testsupport::windowsLeft().isEmpty(), qPrintable(testsupport::windowsLeft().join(u',')));
}

void tst_Places::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // key=value pairs
    // Expected pairs are joined by spaces in the order the place yields them: row comes before
    // search although search was given first.
    QTest::newRow("search and row") << QStringList{"--search", "普請", "--row", "3"} << "row=3 search=普請";
    // The value of --search is taken as given, even when it looks like an option. Nothing after
    // "--" becomes part of the place.
    QTest::newRow("before the folder") << QStringList{"--search", "--x", "--", "/data"} << "search=--x";
    // An option without a value is kept with an empty value, giving "anecdotes=".
    QTest::newRow("an option alone") << QStringList{"--anecdotes", "--search", "光"} << "anecdotes= search=光";
    QTest::newRow("none") << QStringList{"/data"} << "";
}

void tst_Places::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    // The first list item is the program name, as argv[0] would be.
    const common::Place place = common::placeOnCommandLine(QStringList{"Lumo35"} + arguments, biography::about());
    QStringList pairs;
    for (auto i = place.cbegin(); i != place.cend(); ++i)
        pairs << i.key() + '=' + i.value();
    QCOMPARE(pairs.join(' '), expected);
    // A place option of another program is a mistake of this one.
    QVector<QByteArray> bytes{"rimdal22", "--verse", "3-12"};
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    // answerCommandLine yields an exit code when the command line ends the run; 2 is expected for
    // an option the program does not know.
    QCOMPARE(common::answerCommandLine(int(argv.size()), argv.data(), doctrine::about()), std::optional<int>(2));
}

void tst_Places::verse()
{
    verseindex::Program program(m_data->folder());
    auto window = std::make_unique<verseindex::VRDMAIN>(program);
    window->show();
    // The verse place opens the VRDGOU lookup as a separate top-level window, which topLevel then
    // finds.
    QVERIFY(window->showPlace({{"verse", "3-12"}}));
    auto *lookup = topLevel<verseindex::VRDGOU>("VRDGOU");
    QVERIFY(lookup);
    QCOMPARE(lookup->currentSerial(), program.module.verse_serial(3, 12));
    const auto shown = verseindex::verseDisplay(program.module, program.module.verse_serial(3, 12), {});
    QCOMPARE(shownText(lookup->findChild<QPlainTextEdit *>("Text2")), asShown(shown.commentary));
    QVERIFY(shown.commentary.contains(program.module.kaisetu_text(3, 12)));
    // Full-width digits as typed; a pair that is no verse is refused.
    QVERIFY(window->showPlace({{"verse", "５－１"}}));
    QCOMPARE(lookup->currentSerial(), program.module.verse_serial(5, 1));
    QVERIFY(!window->showPlace({{"verse", "99-1"}}));
    // The refusal is reported through the fake UI services, so its text can be read from the
    // messages list.
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("無効です"));
    delete lookup; // a working window of its own, as the program's are
    window.reset();
}

void tst_Places::section()
{
    songnotes::Program program(m_data->folder());
    auto window = std::make_unique<songnotes::VRDMAIN>(program);
    QVERIFY(window->isStarted());
    window->show();
    // The section place opens a separate VRDPAGE window whose Label23 must carry the caption for
    // section 5.
    QVERIFY(window->showPlace({{"section", "5"}}));
    QWidget *viewer = topLevel<QWidget>("VRDPAGE");
    QVERIFY(viewer);
    QCOMPARE(viewer->findChild<common::VerticalLabel *>("Label23")->text(), songnotes::sectionCaption(5));
    // Section 14 is refused.
    QVERIFY(!window->showPlace({{"section", "14"}}));
    delete viewer;
    window.reset();
}

void tst_Places::directionsHit()
{
    auto window = std::make_unique<directions::pellor_main>(m_data->folder());
    window->show();
    // The row value is counted from 1, so "3" leaves the list's current row at 2.
    QVERIFY(window->showPlace({{"search", "普請"}, {"row", "3"}}));
    std::vector<directions::Entry> hits;
    // The expected hits come from searching pellor.pel directly, independent of the window.
    directions::searchCorpus(m_data->filePath("pellor.pel"), "普請", hits);
    auto *list = window->findChild<QAbstractItemView *>("List1");
    QCOMPARE(testsupport::rowCount(list), int(hits.size()));
    QCOMPARE(testsupport::currentRow(list), 2);
    QCOMPARE(window->focusWidget(), list); // ↓ walks on from the hit shown
    QCOMPARE(shownText(window->findChild<QPlainTextEdit *>("Text1")), asShown(hits[2].bodyText()));
    window.reset();
}

void tst_Places::bookHits_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("anecdotes");
    QTest::addColumn<QString>("term");
    // Rows differ in program and term; the anecdotes flag adds an empty-valued "anecdotes" option,
    // which sends hits to List1 instead of List3.
    QTest::newRow("biography") << "Lumo35" << false << "旅";
    QTest::newRow("anecdotes") << "Lumo35" << true << "光";
    QTest::newRow("doctrine") << "rimdal22" << false << "村";
}

void tst_Places::bookHits()
{
    QFETCH(QString, program);
    QFETCH(bool, anecdotes);
    QFETCH(QString, term);
    // Both programs' main windows are held through biography::BookWindow, so one body drives
    // either.
    std::unique_ptr<biography::BookWindow> window;
    if (program == "Lumo35")
        window = std::make_unique<biography::KORVANMAIN>(m_data->folder());
    else
        window = std::make_unique<doctrine::KORVANMAIN>(m_data->folder());
    QVERIFY(window->isStarted());
    window->show();
    // Row "2" should leave the current row at 1, as in directionsHit.
    common::Place place{{"search", term}, {"row", "2"}};
    if (anecdotes)
        place.insert("anecdotes", QString());
    QVERIFY(window->showPlace(place));
    auto *list = window->findChild<QListWidget *>(anecdotes ? "List1" : "List3");
    QVERIFY(list->isVisible());
    QVERIFY(list->count() > 2);
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(window->focusWidget(), list);
    const auto *text = window->findChild<QPlainTextEdit *>("RichTextBox1");
    // The text box must show something: a selection or some text.
    QVERIFY(text->textCursor().hasSelection() || !text->toPlainText().isEmpty());
    if (anecdotes) {
        std::vector<biography::AnecdoteHit> hits;
        biography::anecdoteSearch(m_data->filePath("korvan.lmo"), term, hits);
        // With anecdotes, the second list item is checked against a direct anecdote search of
        // korvan.lmo.
        QCOMPARE(list->item(1)->text(), hits[1].title);
    }
    window.reset();
}

void tst_Places::glossaryEntry_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("term");
    QTest::newRow("headwords") << "term"
                               << "光";
    QTest::newRow("full text") << "fulltext"
                               << "井戸";
}

void tst_Places::glossaryEntry()
{
    QFETCH(QString, option);
    QFETCH(QString, term);
    auto window = std::make_unique<glossaryapp::KORVANMAIN>(m_data->folder());
    QVERIFY(window->isStarted());
    window->show();
    // The option is "term" for a headword search or "fulltext" for a full-text search, matching
    // the source chosen below.
    QVERIFY(window->showPlace({{option, term}, {"row", "2"}}));
    auto *list = window->findChild<QListWidget *>("List1");
    QVERIFY(list->count() > 2);
    QCOMPARE(list->currentRow(), 1);
    const auto result = crosssearch::searchSource(
        m_data->folder().readingOnly(),
        option == "term" ? crosssearch::Source::GlossaryHeadwords : crosssearch::Source::GlossaryFullText, term);
    QCOMPARE(list->item(1)->text(), result.hits[1].where);
    window.reset();
}

void tst_Places::crossSearchPlacesOpenTheSameHit()
{
    // The place an all-texts hit names shows that same hit in its program.
    const auto result
        = crosssearch::searchSource(m_data->folder().readingOnly(), crosssearch::Source::Directions, "普請");
    QVERIFY(result.hits.size() > 5);
    const crosssearch::Hit &hit = result.hits[5];
    const QStringList a = hit.place.arguments;
    // The hit's place arguments are parsed as if they were pellor4_2's own command line, the same
    // way a launched program would read them.
    common::Place place = common::placeOnCommandLine(QStringList{"pellor4_2"} + a, directions::about());
    auto window = std::make_unique<directions::pellor_main>(m_data->folder());
    window->show();
    QVERIFY(window->showPlace(place));
    auto *list = window->findChild<QAbstractItemView *>("List1");
    // The row shown and the body text must both be the ones the hit itself reports.
    QCOMPARE(testsupport::rowText(list, testsupport::currentRow(list)), hit.where);
    QCOMPARE(shownText(window->findChild<QPlainTextEdit *>("Text1")), asShown(hit.text()));
    window.reset();
}

void tst_Places::handedToTheRunningCopy()
{
    // This process stands for rimdal22 running on the demo folder; a second
    // rimdal22 started with a place hands it over and ends.
    QWidget running;
    QList<common::Place> received;
    // Registers this process as the copy running on the demo folder; each place handed over is
    // appended to received.
    common::acceptPlaces(doctrine::about(), m_data->path(), &running, [&](const common::Place &p) { received << p; });
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the second copy run without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(env);
    // The second copy gets a place and the demo folder as its command line.
    second.start(RIMDAL22_BINARY, {"--search", "村", "--row", "2", "--", m_data->path()});
    // This copy answers from its event loop, so the wait must run it.
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 30000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // The place may arrive after the second process has ended, so the check keeps polling.
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.first(), (common::Place{{"search", "村"}, {"row", "2"}}));
    // On another folder nobody runs: that start would show the place itself.
    QCOMPARE(common::placeServerName("rimdal22", m_data->path())
                 == common::placeServerName("rimdal22", QDir::tempPath()),
             false);
}

QTEST_MAIN(tst_Places)
#include "tst_places.moc"
