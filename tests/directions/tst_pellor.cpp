/*
 * A Qt Test suite that drives a pellor_main window over a temporary data folder. init writes a
 * small corpus of twelve records and builds the window, and cleanup takes everything down and
 * checks that no window is left. Each test triggers commands by object name, types search terms
 * into Text3 and clicks rows. It then checks list rows, labels, action states, files written to
 * disk, and the messages and questions that FakeUiServices records. The window's history (count,
 * position, narrowing, shown) serves as the record of the result sets a test has produced.
 */
#include "directions/pellor_main.h"
#include "commonwidgets/textbox.h"

#include "glossary/panesplitter.h"

#include "settings/editorsettings.h"
#include "support/fakeuiservices.h"
#include "support/windowdriver.h"
#include "support/widgetdriver.h"
#include "support/fixtures.h"
#include "common/textfile.h"
#include "commonwidgets/twips.h"

#include <QAction>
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

using namespace directions;

// child, trigger and enabled, used throughout, come from the privately inherited WindowDriver,
// which looks things up in whatever drivenWindow returns.
class tst_Pellor : public QObject, private testsupport::WindowDriver
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startUp();
    void searchAndNarrowButton();
    void noHits();
    void unreadableCorpusIsNamed();
    void tooManyHitsAreCounted();
    void termAcrossLineEnd();
    void paging();
    void pagingShowsFullSets();
    void otherViewsKeepTheSet();
    void narrowing();
    void listHeights_data();
    void listHeights();
    void registerAndOpen();
    void emptyRegisteredFile();
    void exports();
    void removeLastHit();
    void partialCopyWithoutSelection();
    void editorHandOver();
    void onePageKeepsTheNarrowing();
    void exitRemovesOwnTempFiles();
    void views_data();
    void views();
    void commandsInAnotherViewUseTheSetShownLast();
    void keyboardChoosesTheRow_data();
    void keyboardChoosesTheRow();

private:
    // Returns the window held at the time of the call, so after a test replaces m_window the
    // driver helpers act on the new window.
    QWidget *drivenWindow() const override { return m_window.get(); }
    // Types a term into the Text3 box; every test treats one call as one search over pellor.pel,
    // adding a set to the history only when there are hits.
    void search(const QString &term);
    void click(QAbstractItemView *list, int row);
    // Used to build expected paths for files and messages, joining a folder to a file name.
    QString sep() const { return QDir::separator(); }
    // A file of the test's data folder.
    QString at(const QString &name) const { return m_dir->filePath(name); }

    // Created afresh for each test function in init, so files one test writes (corpus, DIR.PEL,
    // .pld, .tmp) never reach another.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Built before the window but not handed to it; tests read what the window reported from its
    // messages, confirmQuestions, clipboard and programEnds.
    std::unique_ptr<testsupport::FakeUiServices> m_ui;
    std::unique_ptr<pellor_main> m_window;
};

void tst_Pellor::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QStringList corpus;
    // Twelve record names; records are numbered 0 to 11 in this order.
    const QStringList months = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"};
    for (int i = 0; i < months.size(); ++i) {
        // Each record is a blank line, its title, a summary line and a body line. The summary is
        // empty for record 0, which is why its list row shows empty brackets, and the shared body
        // line means 月例 hits all twelve records.
        corpus << "" << months[i] + "月の指図" << (i == 0 ? QString() : "要旨" + months[i]) << "月例の本文";
        // Only the first three records get these lines, so 春 has three hits and 行末と行頭 is split
        // across a line end in each of them.
        if (i < 3)
            corpus << "春の"
                   << "行末と"
                   << "行頭の話";
        // Eight records carry 八件, giving listHeights its 8-hit case.
        if (i < 8)
            corpus << "八件の語";
        // A lone slash ends each record, here and in the corpora that later tests write over
        // pellor.pel.
        corpus << "/";
    }
    QVERIFY(testsupport::writeLines(at("pellor.pel"), corpus));
    // otherViewsKeepTheSet later expects three rows in List2 after SETUMEI, the same count as the
    // lines written here.
    QVERIFY(testsupport::writeLines(at("pellor4_2.txt"), {"説明書", "", "二行目"}));
    m_ui = std::make_unique<testsupport::FakeUiServices>();
    // The window is made only after the corpus exists. startUp then finds DIR.PEL and $$$.tmp in
    // the folder, neither of which init writes.
    m_window = std::make_unique<pellor_main>(common::DataFolder(m_dir->path()));
    m_window->show();
}

void tst_Pellor::cleanup()
{
    // The window goes first, before the fake services and the folder it works in;
    // exitRemovesOwnTempFiles shows it deletes its own files in that folder.
    m_window.reset();
    m_ui.reset();
    m_dir.reset();
    // Every window of the test went with it.
    QVERIFY2(testsupport::windowsLeft().isEmpty(), qPrintable(testsupport::windowsLeft().join(u',')));
}

void tst_Pellor::search(const QString &term)
{
    testsupport::enterText(child<QLineEdit>("Text3"), term);
}

void tst_Pellor::click(QAbstractItemView *list, int row)
{
    testsupport::clickRow(list, row);
}

void tst_Pellor::startUp()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Pellor検索"));
    // DIR.PEL was not written by init, so the settings read back here are the ones the window
    // created, naming the data folder for both export and editor.
    const auto stored = settings::readEditorSettings(at("DIR.PEL"));
    QVERIFY(stored.has_value());
    QCOMPARE(stored->exportFolder, QDir::toNativeSeparators(m_dir->path()));
    QCOMPARE(stored->editorPath, QDir::toNativeSeparators(m_dir->path()));
    QVERIFY(QFile::exists(at("$$$.tmp")));
    QVERIFY(!child<QWidget>("Image1")->isHidden());
    QCOMPARE(child<QLabel>("Label4")->text(), QStringLiteral("Pellor検索ソフト　Ver. 4.2"));
    // Until START1, none of the paging commands or FILE1 can be used.
    QVERIFY(!enabled("taiki") && !enabled("modoru") && !enabled("susumu") && !enabled("FILE1"));
    QVERIFY(child<QWidget>("List1")->isHidden());
}

void tst_Pellor::searchAndNarrowButton()
{
    trigger("START1");
    search("春");
    QCOMPARE(testsupport::rowCount(child<QAbstractItemView>("List1")), 3);
    // A row is the title followed by the summary in 《 》; record 0 has an empty summary line.
    QCOMPARE(testsupport::rowText(child<QAbstractItemView>("List1"), 0), QStringLiteral("一月の指図 《  》"));
    QCOMPARE(testsupport::rowText(child<QAbstractItemView>("List1"), 1), QStringLiteral("二月の指図 《 要旨二 》"));
    // The count label carries a leading space and no thousands formatting.
    QCOMPARE(child<QLabel>("Label1")->text(), QStringLiteral(" 3件"));
    // Command1, which starts narrowing, is shown for the 3-hit set but hidden once a search leaves
    // a single hit.
    QVERIFY(!child<QWidget>("Command1")->isHidden());
    // Exporting is possible as soon as a set exists, while CLIP1 waits until a row has been
    // clicked.
    QVERIFY(enabled("kakidasi") && !enabled("CLIP1"));
    search("十二月");
    QCOMPARE(testsupport::rowCount(child<QAbstractItemView>("List1")), 1);
    QVERIFY(child<QWidget>("Command1")->isHidden());
}

void tst_Pellor::noHits()
{
    trigger("START1");
    search("春");
    // 夏 appears in no record: one warning is shown, no set is added, and the list keeps the three
    // rows of 春.
    search("夏");
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages[0].text, QStringLiteral("該当するものがありません"));
    QCOMPARE(m_ui->messages[0].title, QStringLiteral("検索"));
    QCOMPARE(m_ui->messages[0].icon, common::UiServices::Icon::Warning);
    QCOMPARE(m_window->history().count(), 1);
    QCOMPARE(testsupport::rowCount(child<QAbstractItemView>("List1")), 3);
}

void tst_Pellor::unreadableCorpusIsNamed()
{
    trigger("START1");
    // A folder put in the corpus's place makes the read fail without removing the file for good;
    // both renames are undone before the assertions.
    QVERIFY(QDir(m_dir->path()).rename("pellor.pel", "pellor.aside"));
    QVERIFY(QDir(m_dir->path()).mkdir("pellor.pel"));
    search("春");
    QVERIFY(QDir(m_dir->path()).rmdir("pellor.pel"));
    QVERIFY(QDir(m_dir->path()).rename("pellor.aside", "pellor.pel"));
    // The message names the file after a \r line break, and the failed search adds no set.
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("検索エラーです\rpellor.pel が読み込めません"));
    QCOMPARE(m_window->history().count(), 0);
}

void tst_Pellor::tooManyHitsAreCounted()
{
    trigger("START1");
    search("春");
    QCOMPARE(m_window->history().count(), 1);
    QStringList corpus;
    // 5238 records all hit 記録, and the warning reports that exact count.
    for (int i = 0; i < 5238; ++i)
        corpus << QStringLiteral("記録%1").arg(i) << ""
               << "/";
    QVERIFY(testsupport::writeLines(at("pellor.pel"), corpus));
    search("記録");
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("該当件数が多すぎます（5238件）"));
    // No set is added; the set shown and the search box stay.
    QCOMPARE(m_window->history().count(), 1);
    QCOMPARE(testsupport::rowCount(child<QAbstractItemView>("List1")), 3);
    // 記録5237 is in only one record, so this search of the rewritten file succeeds and adds a
    // second set.
    search("記録5237");
    QCOMPARE(m_window->history().count(), 2);
}

void tst_Pellor::termAcrossLineEnd()
{
    trigger("START1");
    // The term starts on one line and ends on the next, yet all three records match, so matching
    // runs across line ends.
    search("行末と行頭");
    QCOMPARE(testsupport::rowCount(child<QAbstractItemView>("List1")), 3);
    click(child<QAbstractItemView>("List1"), 0);
    auto *text = child<QPlainTextEdit>("Text1");
    QVERIFY(text->toPlainText().startsWith(QStringLiteral("【一月の指図】")));
    // The row shows its body, but a term spanning a line end gets no selection, while 本文, which
    // lies within one line, is selected.
    QCOMPARE(text->textCursor().selectedText(), QString());
    search("本文");
    click(child<QAbstractItemView>("List1"), 1);
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("本文"));
    QVERIFY(enabled("CLIP1") && enabled("CUTTO") && enabled("delete1"));
}

void tst_Pellor::paging()
{
    trigger("START1");
    search("春");
    search("本文");
    // Three sets are now in the history at positions 0, 1 and 2; going back twice reaches position
    // 0 and puts 春 back into the search box.
    search("十二");
    trigger("modoru");
    trigger("modoru");
    QCOMPARE(m_window->history().position(), 0);
    QCOMPARE(child<QLineEdit>("Text3")->text(), QStringLiteral("春"));
    QVERIFY(!enabled("modoru"));
    QVERIFY(enabled("susumu"));
    trigger("susumu");
    trigger("susumu");
    QCOMPARE(m_window->history().position(), 2);
    QVERIFY(!enabled("susumu"));
}

void tst_Pellor::pagingShowsFullSets()
{
    // Two sets of the most hits a set holds: ▲ and ▼ show every row of each,
    // in order, and the last row can be scrolled to.
    QStringList corpus;
    // kMaxHitsPerSet records for each of 甲 and 乙, titled with the kind and an index, so each
    // search fills a set exactly to its limit.
    for (const QString &kind : {QStringLiteral("甲"), QStringLiteral("乙")})
        for (int i = 0; i < directions::kMaxHitsPerSet; ++i)
            corpus << kind + QStringLiteral("の記録%1").arg(i) << QString() << "/";
    QVERIFY(testsupport::writeLines(at("pellor.pel"), corpus));
    trigger("START1");
    search("甲");
    search("乙");
    auto *list = child<QAbstractItemView>("List1");
    // True only when the list holds exactly kMaxHitsPerSet rows and row i reads as the i-th record
    // of that kind, with an empty summary.
    const auto rowsAre = [list](const QString &kind) {
        if (testsupport::rowCount(list) != directions::kMaxHitsPerSet)
            return false;
        for (int i = 0; i < testsupport::rowCount(list); ++i)
            if (testsupport::rowText(list, i) != kind + QStringLiteral("の記録%1 《  》").arg(i))
                return false;
        return true;
    };
    QVERIFY(rowsAre(QStringLiteral("乙")));
    for (int round = 0; round < 2; ++round) {
        trigger("modoru");
        QVERIFY(rowsAre(QStringLiteral("甲")));
        QCOMPARE(child<QLabel>("Label1")->text(), QStringLiteral(" %1件").arg(directions::kMaxHitsPerSet));
        trigger("susumu");
        QVERIFY(rowsAre(QStringLiteral("乙")));
    }
    list->scrollToBottom();
    // The last row's rectangle must lie inside the viewport after scrolling, so no row is cut off
    // below the visible area.
    QVERIFY(
        list->viewport()->rect().contains(list->visualRect(list->model()->index(testsupport::rowCount(list) - 1, 0))));
}

void tst_Pellor::otherViewsKeepTheSet()
{
    trigger("START1");
    search("春");
    search("十二");
    // Position 0 now has the set for 十二 ahead of it, yet in the SETUMEI view modoru is on and
    // susumu off. There, modoru leads back to the set last shown (春) rather than one step through
    // the history.
    trigger("modoru");
    trigger("taiki");
    trigger("SETUMEI");
    QCOMPARE(child<QListWidget>("List2")->count(), 3);
    QVERIFY(!enabled("SETUMEI"));
    QVERIFY(enabled("modoru") && !enabled("susumu"));
    trigger("modoru");
    QCOMPARE(child<QLineEdit>("Text3")->text(), QStringLiteral("春"));
}

void tst_Pellor::narrowing()
{
    trigger("START1");
    search("春");
    // Clicking Command1 enters narrowing and clears the search box, so the next term searches
    // within the shown set.
    child<QPushButton>("Command1")->click();
    QVERIFY(m_window->history().narrowing());
    QCOMPARE(child<QLineEdit>("Text3")->text(), QString());
    // 秋 is in no record: narrowing stays on so another term can be tried.
    search("秋");
    QVERIFY(m_window->history().narrowing()); // no hits: another term can be tried
    // Of 春's three records only those for 二 and 三 have a 要旨 summary, giving two rows; the
    // successful narrowing ends the narrowing mode.
    search("要旨");
    QVERIFY(!m_window->history().narrowing());
    auto *list = child<QAbstractItemView>("List1");
    QCOMPARE(testsupport::rowCount(list), 2);
    QCOMPARE(testsupport::rowText(list, 0), QStringLiteral("【二月の指図】 《 要旨二 》"));
    // The body shows one pair of brackets, as the list line does.
    click(list, 0);
    QVERIFY2(common::boxText(child<QPlainTextEdit>("Text1")).startsWith(QStringLiteral("【二月の指図】\r\n")),
             qPrintable(common::boxText(child<QPlainTextEdit>("Text1"))));
}

void tst_Pellor::listHeights_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("height");
    // Expected upper-pane heights in twips. The 12-hit row uses -1 to mean half of the screen
    // height less 700; for a screen 11520 twips tall that is (11520 - 700) / 2 = 5410.
    QTest::newRow("3 hits") << "春" << 1100;
    QTest::newRow("8 hits") << "八件" << 3200;
    QTest::newRow("12 hits") << "月例" << -1;
}

void tst_Pellor::listHeights()
{
    QFETCH(QString, term);
    QFETCH(int, height);
    trigger("START1");
    search(term);
    const int screen = common::screenSizeTwips().height();
    const int expected = height > 0 ? height : (screen - 700) / 2;
    QCOMPARE(m_window->findChild<glossary::PaneSplitter *>()->upperHeight(), expected);
}

void tst_Pellor::registerAndOpen()
{
    trigger("START1");
    search("春");
    // touroku saves the shown set as TERM.pld in the data folder; the message gives the folder
    // with native separators and a trailing separator.
    trigger("touroku");
    QVERIFY(QFile::exists(at("春.pld")));
    const QString start = QDir::toNativeSeparators(m_dir->path()) + sep();
    QCOMPARE(m_ui->messages.last().text, start + QStringLiteral("　に (春.pld )として登録しました"));
    QCOMPARE(m_ui->messages.last().title, QStringLiteral("ﾌｧｲﾙ登録"));
    // t_hyojii lists the registered files in File2 and hides touroku while that list is up.
    trigger("t_hyojii");
    auto *files = child<QListWidget>("File2");
    QVERIFY(!files->isHidden());
    QCOMPARE(files->count(), 1);
    QVERIFY(!child<QAction>("touroku")->isVisible());
    click(files, 0);
    auto *list = child<QAbstractItemView>("List1");
    QCOMPARE(testsupport::rowCount(list), 3);
    // Rows read from a registered file put the title in 【 】 and the summary straight after it,
    // unlike rows from a search.
    QCOMPARE(testsupport::rowText(list, 1), QStringLiteral("【二月の指図】要旨二"));
    QCOMPARE(child<QLabel>("Label1")->text(), QStringLiteral(" 3件"));
    QCOMPARE(child<QLabel>("Label3")->text(), QStringLiteral("春"));
    click(list, 1);
    // Rows of a registered file cannot be deleted, but clicking one still shows its whole body.
    QVERIFY(!enabled("delete1"));
    QVERIFY(child<QPlainTextEdit>("Text1")->toPlainText().contains(QStringLiteral("行頭の話")));
}

void tst_Pellor::emptyRegisteredFile()
{
    QFile empty(at("空.pld"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    // No search is needed: the registered list is open from the title view, and an empty .pld
    // yields a message instead of a set.
    trigger("t_hyojii");
    click(child<QListWidget>("File2"), 0);
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("検索されていません"));
    QVERIFY(!enabled("FILE1"));
}

void tst_Pellor::exports()
{
    QTemporaryDir out;
    // The window reads DIR.PEL again when exporting, so writing it here sends every export to the
    // folder out.
    settings::writeEditorSettings(at("DIR.PEL"), {out.path(), "/no/editor"});
    trigger("START1");
    search("春");
    trigger("kakidasi");
    const QString folder = out.path();
    // With no row clicked, kakidasi writes the whole set as TERM.TXT.
    QVERIFY(QFile::exists(folder + sep() + QStringLiteral("春.TXT")));
    QCOMPARE(m_ui->messages.last().text, folder + QStringLiteral("　に (春.TXT )として書き出ししました"));
    // After row 2 is clicked, kakidasi writes only that record, with the row number plus one in
    // the name: 春3.TXT.
    click(child<QAbstractItemView>("List1"), 2);
    trigger("kakidasi");
    QVERIFY(QFile::exists(folder + sep() + QStringLiteral("春3.TXT")));
    QCOMPARE(m_ui->messages.last().text, folder + QStringLiteral(" に( 春3.TXT )として書き出ししました"));
    // kakidasi_w writes the list lines, with a blank first line and then the rows as shown in
    // List1.
    trigger("kakidasi_w");
    const auto lines = common::readTextLines(folder + sep() + QStringLiteral("春W.TXT"));
    QVERIFY(lines.has_value());
    QCOMPARE(lines->value(0), QString());
    QCOMPARE(lines->value(1), QStringLiteral("一月の指図 《  》"));
    QCOMPARE(m_ui->messages.last().text, folder + QStringLiteral(" に( 春W.TXT )として書き出ししました"));

    // An export folder that does not exist produces the missing-disk message rather than a file.
    settings::writeEditorSettings(at("DIR.PEL"), {folder + "/missing", "/no/editor"});
    trigger("kakidasi_w");
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("ディスクが用意されていません"));
}

void tst_Pellor::removeLastHit()
{
    trigger("START1");
    search("十二");
    click(child<QAbstractItemView>("List1"), 0);
    trigger("delete1");
    // Deleting the only hit leaves an empty set that stays in the history, with both exports
    // turned off.
    QCOMPARE(child<QLabel>("Label1")->text(), QStringLiteral(" 0件"));
    QVERIFY(!enabled("kakidasi") && !enabled("kakidasi_w"));
    QCOMPARE(m_window->history().count(), 1);
}

void tst_Pellor::partialCopyWithoutSelection()
{
    trigger("START1");
    search("春");
    click(child<QAbstractItemView>("List1"), 0);
    auto *text = child<QPlainTextEdit>("Text1");
    text->setFocus();
    QTextCursor cursor = text->textCursor();
    // The cursor is kept but its selection dropped, so CUTTO has nothing to act on.
    cursor.clearSelection();
    text->setTextCursor(cursor);
    trigger("CUTTO");
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("下段の本文をカーソルで反転してください"));
    trigger("CLIP1");
    // CLIP1 copies the whole body, with each \n written as \r\n.
    QCOMPARE(m_ui->clipboard, text->toPlainText().replace("\n", "\r\n"));
}

void tst_Pellor::editorHandOver()
{
    trigger("START1");
    search("春");
    // An editor path that does not exist gives the message at once, without any confirm question.
    settings::writeEditorSettings(at("DIR.PEL"), {m_dir->path(), "/no/such/editor"});
    trigger("EDITER");
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("エディターが登録されてないか　検索が行われていません"));
    QVERIFY(enabled("modoru"));
    QVERIFY(m_ui->confirmQuestions.isEmpty()); // nothing to run: nothing to ask

    // An export reads DIR.PEL again, and the editor with it; an editor named
    // by a DIR.PEL is asked about once, and the answer is kept.
    const QString editor = QDir(m_dir->path()).filePath("editor.sh");
    {
        QFile script(editor);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexit 0\n");
    }
    // The script is made executable for its owner so that it counts as an editor that can run.
    QFile(editor).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    settings::writeEditorSettings(at("DIR.PEL"), {m_dir->path(), editor});
    trigger("kakidasi_w");
    trigger("modoru");
    m_ui->messages.clear();
    trigger("EDITER");
    // The first EDITER after DIR.PEL names this script asks one question, quoting the script path
    // after the \r\r breaks.
    QCOMPARE(m_ui->confirmQuestions.size(), 1);
    QCOMPARE(m_ui->confirmQuestions[0].prompt,
             QStringLiteral("データフォルダの設定ファイル DIR.PEL に登録されているエディタです。\r"
                            "このエディタを起動しますか\r\r")
                 + editor);
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("エディターが登録されてないか　検索が行われていません"));
    trigger("modoru");
    // The refusal is remembered for this editor, so no second question is asked.
    trigger("EDITER"); // refused once: not asked again
    QCOMPARE(m_ui->confirmQuestions.size(), 1);
    // Once the editor is trusted, EDITER runs it with no question or message and leaves TERM.tmp
    // in the data folder.
    settings::setEditorTrust(editor, true);
    m_ui->messages.clear();
    trigger("modoru");
    trigger("EDITER");
    QVERIFY(m_ui->messages.isEmpty());
    QVERIFY(QFile::exists(at("春.tmp")));
}

void tst_Pellor::onePageKeepsTheNarrowing()
{
    trigger("START1");
    search("春");
    child<QPushButton>("Command1")->click();
    // ITIRAN and EDITER switch views and START1 returns to searching, passing through the
    // narrowing that the comment below says the view change ended.
    trigger("ITIRAN");
    trigger("EDITER");
    trigger("START1");
    m_ui->messages.clear();
    // The view change turned narrowing off; narrow again and page in between.
    trigger("modoru");
    child<QPushButton>("Command1")->click();
    trigger("ITIRAN");
    trigger("modoru");
    // Narrowing survives a trip to ITIRAN and back with modoru, so the next search narrows 春's
    // three records to the two that have 要旨.
    QVERIFY(m_window->history().narrowing());
    search("要旨");
    QVERIFY(m_ui->messages.isEmpty());
    QCOMPARE(testsupport::rowCount(child<QAbstractItemView>("List1")), 2);
}

void tst_Pellor::exitRemovesOwnTempFiles()
{
    QVERIFY(testsupport::writeLines(at("other.tmp"), {"x"}));
    trigger("START1");
    search("春");
    child<QPushButton>("Command1")->click();
    // Narrowing and ITIRAN each write a temp file named after the term, and both are checked
    // before the exit.
    QVERIFY(QFile::exists(at("春-narrowing.tmp")));
    trigger("ITIRAN");
    QVERIFY(QFile::exists(at("春.tmp")));
    // OWARI ends the program once and deletes the window's own temp files and $$$.tmp; a .tmp it
    // did not write stays.
    trigger("OWARI");
    QCOMPARE(m_ui->programEnds, 1);
    QVERIFY(!QFile::exists(at("春.tmp")));
    QVERIFY(!QFile::exists(at("春-narrowing.tmp")));
    QVERIFY(!QFile::exists(at("$$$.tmp")));
    QVERIFY(QFile::exists(at("other.tmp")));
}

void tst_Pellor::views_data()
{
    // Steps: "s:TERM" searches, "c:N" clicks row N of List1, "f:N" row N of File2,
    // "n" narrows, other words trigger the command of that name.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("on");  // enabled and visible commands
    QTest::addColumn<QStringList>("off"); // disabled commands
    // The title view, before START1 is triggered.
    QTest::newRow("title") << "" << QStringList{"Image1", "Label4"}
                           << QStringList{"SETUMEI", "t_hyojii", "I_HYOUJI", "START1"}
                           << QStringList{"FILE1", "taiki", "modoru", "susumu"};
    QTest::newRow("search view") << "START1" << QStringList{"Text3", "List1", "Text1", "Image2"}
                                 << QStringList{"ITIRAN", "SETUMEI", "t_hyojii", "taiki", "touroku"}
                                 << QStringList{"FILE1"};
    QTest::newRow("set") << "START1 s:春" << QStringList{"Text3", "Command1", "Label1", "List1", "Text1", "Image2"}
                         << QStringList{"ITIRAN",  "FILE1",    "SETUMEI",    "START1", "I_HYOUJI",
                                        "DIRCTR1", "kakidasi", "kakidasi_w", "touroku"}
                         << QStringList{"CLIP1", "CUTTO", "delete1", "modoru", "susumu"};
    QTest::newRow("set, clicked") << "START1 s:春 c:1"
                                  << QStringList{"Text3", "Command1", "Label1", "List1", "Text1", "Image2"}
                                  << QStringList{"CLIP1", "CUTTO", "delete1", "FILE1"} << QStringList{};
    // While narrowing, Command1 is hidden and no command is required to be in any particular
    // state.
    QTest::newRow("narrowing") << "START1 s:春 n" << QStringList{"Text3", "Label1", "List1", "Text1", "Image2"}
                               << QStringList{} << QStringList{};
    // Paging away from a narrowing brings Command1 back, and position 0 cannot go further back.
    QTest::newRow("narrowing, paging away")
        << "START1 s:春 s:本文 n modoru" << QStringList{"Text3", "Command1", "Label1", "List1", "Text1", "Image2"}
        << QStringList{"susumu"} << QStringList{"modoru"};
    QTest::newRow("manual") << "START1 s:春 SETUMEI" << QStringList{"List2"}
                            << QStringList{"taiki", "ITIRAN", "t_hyojii", "modoru"}
                            << QStringList{"FILE1", "SETUMEI", "susumu"};
    QTest::newRow("registered list") << "START1 s:春 touroku t_hyojii" << QStringList{"File2"}
                                     << QStringList{"START1", "I_HYOUJI", "DIRCTR1", "SETUMEI",
                                                    "taiki",  "t_hyojii", "modoru"}
                                     << QStringList{"FILE1", "susumu"};
    QTest::newRow("registered file") << "START1 s:春 touroku t_hyojii f:0"
                                     << QStringList{"Label1", "Label3", "List1", "Text1", "Image2"}
                                     << QStringList{"ITIRAN",  "FILE1",    "SETUMEI",   "I_HYOUJI",
                                                    "DIRCTR1", "kakidasi", "kakidasi_w"}
                                     << QStringList{"CLIP1", "CUTTO", "delete1"};
    QTest::newRow("one page") << "START1 s:春 ITIRAN" << QStringList{"Label3", "RichTextBox1"}
                              << QStringList{"taiki", "SETUMEI", "modoru"} << QStringList{"FILE1", "ITIRAN", "susumu"};
    // EDITER with no runnable editor, using the settings the window wrote at start, leaves the
    // title image in view.
    QTest::newRow("editor refused") << "START1 s:春 EDITER" << QStringList{"Image1"}
                                    << QStringList{"SETUMEI", "taiki", "ITIRAN", "EDITER", "FILE1", "modoru"}
                                    << QStringList{"susumu"};
    QTest::newRow("back from another view")
        << "START1 s:春 s:十二 SETUMEI modoru" << QStringList{"Text3", "Label1", "List1", "Text1", "Image2"}
        << QStringList{"modoru", "touroku"} << QStringList{"susumu"};
    QTest::newRow("back from the registered list")
        << "START1 s:春 touroku t_hyojii modoru"
        << QStringList{"Text3", "Command1", "Label1", "List1", "Text1", "Image2"} << QStringList{"touroku", "FILE1"}
        << QStringList{"modoru", "susumu"};
}

void tst_Pellor::views()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, on);
    QFETCH(QStringList, off);
    // Steps are applied in order: s:, c: and f: prefixes search or click, a lone n clicks
    // Command1, and anything else is triggered as an action name.
    for (const QString &step : steps.split(' ', Qt::SkipEmptyParts)) {
        if (step.startsWith("s:"))
            search(step.mid(2));
        else if (step.startsWith("c:"))
            click(child<QAbstractItemView>("List1"), step.mid(2).toInt());
        else if (step.startsWith("f:"))
            click(child<QListWidget>("File2"), step.mid(2).toInt());
        else if (step == "n")
            child<QPushButton>("Command1")->click();
        else
            trigger(qPrintable(step));
    }
    // Each of these twelve widgets is checked both ways: listed widgets must be visible and all
    // others hidden.
    for (const char *name : {"Text3", "Command1", "Label1", "Label3", "List1", "Text1", "Image2", "List2", "File2",
                             "RichTextBox1", "Image1", "Label4"})
        QVERIFY2(child<QWidget>(name)->isVisible() == visible.contains(QLatin1String(name)), name);
    // An on command must be both enabled and visible; an off command only has to fail the driver's
    // enabled check.
    for (const QString &name : on) {
        auto *a = child<QAction>(qPrintable(name));
        QVERIFY2(a->isEnabled() && a->isVisible(), qPrintable(name));
    }
    for (const QString &name : off)
        QVERIFY2(!enabled(qPrintable(name)), qPrintable(name));
}

void tst_Pellor::commandsInAnotherViewUseTheSetShownLast()
{
    trigger("START1");
    search("春");
    search("本文");
    search("十二");
    // Back at 春 (position 0) with two later sets ahead; SETUMEI and ITIRAN then act on 春, the set
    // last shown, and ITIRAN shows its three records.
    trigger("modoru");
    trigger("modoru");
    trigger("SETUMEI");
    trigger("ITIRAN");
    QCOMPARE(child<QLabel>("Label3")->text(), QStringLiteral("春"));
    QCOMPARE(child<QPlainTextEdit>("RichTextBox1")->toPlainText().count(QStringLiteral("【")), 3);
    QVERIFY(m_ui->messages.isEmpty());
    // With one set: search, manual, one-page.
    m_window.reset();
    m_window = std::make_unique<pellor_main>(common::DataFolder(m_dir->path()));
    m_window->show();
    trigger("START1");
    search("十二");
    trigger("SETUMEI");
    trigger("ITIRAN");
    QVERIFY(m_ui->messages.isEmpty());
    QCOMPARE(child<QLabel>("Label3")->text(), QStringLiteral("十二"));
    // ...and ▲ leads back to the set.
    QVERIFY(enabled("modoru"));
    trigger("modoru");
    // modoru from the one-page view returns to the single 十二 set rather than being disabled.
    QCOMPARE(testsupport::rowCount(child<QAbstractItemView>("List1")), 1);
}

void tst_Pellor::keyboardChoosesTheRow_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("row");
    // Twelve 月例 hits: after a click on row 0, Down twice reaches row 2 and End reaches row 11.
    QTest::newRow("down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down} << 2;
    QTest::newRow("end") << QList<int>{Qt::Key_End} << 11;
    // How far PageUp moves depends on the list's height, so -2 tells the test to read the row from
    // the list.
    QTest::newRow("end, page up") << QList<int>{Qt::Key_End, Qt::Key_PageUp} << -2;
    QTest::newRow("down, home") << QList<int>{Qt::Key_Down, Qt::Key_Home} << 0;
}

// The row moved to by the keyboard is the row shown, and the one the
// commands act on.
void tst_Pellor::keyboardChoosesTheRow()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, row);
    QTemporaryDir out;
    settings::writeEditorSettings(at("DIR.PEL"), {out.path(), "/no/editor"});
    trigger("START1");
    search("月例");
    auto *list = child<QAbstractItemView>("List1");
    click(list, 0);
    for (int key : keys)
        QTest::keyClick(list, Qt::Key(key));
    // A negative expected row is replaced by the current row, so only the agreement of the body,
    // export and deletion with that row is checked.
    if (row < 0)
        row = testsupport::currentRow(list);
    QCOMPARE(testsupport::currentRow(list), row);
    auto *text = child<QPlainTextEdit>("Text1");
    const QString shown = text->toPlainText();
    // The body opens with 【 and the row's title, which is the row text before " 《".
    QVERIFY(
        shown.startsWith(QStringLiteral("【") + testsupport::rowText(list, row).section(QStringLiteral(" 《"), 0, 0)));
    trigger("kakidasi");
    // The export is named after the term and the row plus one; for example, row 2 becomes 月例3.TXT.
    const auto written = common::readTextLines(out.path() + sep() + QStringLiteral("月例%1.TXT").arg(row + 1));
    QVERIFY(written.has_value());
    QCOMPARE(written->value(0), shown.section(QLatin1Char('\n'), 0, 0));
    trigger("delete1");
    // delete1 removes the chosen row from the 12-hit set, leaving 11 rows.
    QCOMPARE(testsupport::rowCount(list), 11);
    QVERIFY(!m_window->history().shown()->hits.empty());
    // None of the remaining hits begins with the deleted record's first body line, so the row
    // removed is the one shown.
    for (const Entry &e : m_window->history().shown()->hits)
        QVERIFY(!e.bodyText().startsWith(shown.section(QLatin1Char('\n'), 0, 0)));
}

QTEST_MAIN(tst_Pellor)
#include "tst_pellor.moc"
