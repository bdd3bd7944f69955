/*
 * Drives the VRDYOG window against the demo data folder through a scripted UI (m_ui) that records
 * messages, beeps, questions and clipboard writes and feeds back prepared answers. The demo folder
 * is opened once for the whole class, while init builds a fresh Program, prepares its module and
 * opens the window for every test function. cleanup closes the window, and the fixture's two hooks
 * then remove side windows and drop the Program. Terms are typed into Text1 through search(), and
 * number ranges go through range(), which answers the K_NANGOU questions in order. In every check
 * that counts them, List1 shows three rows per hit.
 */
#include "verseindex/VRDYOG.h"
#include "verseindex/program.h"

#include "settings/FILEDIR.h"
#include "support/windowfixture.h"
#include "support/widgetdriver.h"
#include "glossary/jiten.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace verseindex;

// Test slots run in declaration order. Each one sees a window created after init, so any state a
// test leaves in the module ends with its Program.
class tst_TermSearchWindow : public QObject, private testsupport::WindowFixture<VRDYOG>
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void loadState();
    void blanksOnlyDoNothing();
    void noMatch();
    void unreadableFileIsNamed();
    void romajiSearchUpperCases();
    void numberRange_data();
    void numberRange();
    void reversedRangeAsksAgain();
    void displayChangeRedraws();
    void clickSelectsHit();
    void edits();
    void wholeListCopyLimit_data();
    void wholeListCopyLimit();
    void exportFile();
    void exportToMissingFolder();
    void glossaryFallbackIsTheSearchTerm();
    void folderWindowSetsExportFolder();
    void oneFolderWindowForTheProgram();
    void englishSearchRedrawsTheList();

private:
    // Built over the current Program, so m_program must exist before openWindow() asks for a
    // window.
    std::unique_ptr<VRDYOG> makeWindow() override { return std::make_unique<VRDYOG>(*m_program, nullptr); }
    void closeOwnWindows() override;
    void afterWindowClosed() override;
    void search(const QString &term);
    void range(const QStringList &answers);
    QString label1() const { return child<QLabel>("Label1")->text(); }

    // Replaced in every init and reset only in afterWindowClosed, after the window that refers to
    // it has gone.
    std::unique_ptr<Program> m_program;
};

void tst_TermSearchWindow::initTestCase()
{
    openDemoFolder();
}

void tst_TermSearchWindow::cleanupTestCase()
{
    closeDemoFolder();
}

void tst_TermSearchWindow::init()
{
    // The module setup runs before openWindow, so the window starts with numerals, commentary and
    // serials already loaded.
    m_program = std::make_unique<Program>(m_data->folder());
    m_program->module.set_kanji_numerals();
    m_program->module.load_kaisetu();
    m_program->module.set_verse_serial();
    openWindow();
}

void tst_TermSearchWindow::cleanup()
{
    closeWindow();
}

void tst_TermSearchWindow::closeOwnWindows()
{
    // The glossary window and any folder windows outlive the term search window, so they are
    // removed here to keep one test's side windows out of the next test's top-level list.
    delete m_program->glossary.window();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<settings::FILEDIR *>(w))
            w->deleteLater();
    }
}

void tst_TermSearchWindow::afterWindowClosed()
{
    // Events still queued by the closed windows are handled while the Program they refer to still
    // exists.
    QApplication::processEvents();
    m_program.reset();
}

void tst_TermSearchWindow::search(const QString &term)
{
    testsupport::enterText(child<QLineEdit>("Text1"), term);
}

void tst_TermSearchWindow::range(const QStringList &answers)
{
    // Answers are consumed one per question. A list shorter than the questions asked stops at the
    // first unanswered question, which the data rows treat as a cancel.
    m_ui->answers = answers;
    trigger("K_NANGOU");
}

void tst_TermSearchWindow::loadState()
{
    // Kanji input and the matching display start checked. The actions that need a list or a
    // selection start disabled, while Y_DIR is available at once.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("用語検索"));
    QVERIFY(child<QAction>("K_KANJI")->isChecked());
    QVERIFY(child<QAction>("H_GEN")->isChecked());
    QVERIFY(!child<QAction>("HENSYU")->isEnabled());
    QVERIFY(!child<QAction>("Y_FILEKAKIDASHI")->isEnabled());
    QVERIFY(!child<QAction>("CLIP")->isEnabled());
    QVERIFY(child<QAction>("Y_DIR")->isEnabled());
    QVERIFY(child<QLineEdit>("Text1")->testAttribute(Qt::WA_InputMethodEnabled));
    // K_ROMAJI turns the input method off and unchecks K_KANJI; K_EIGO also moves the display to
    // English.
    trigger("K_ROMAJI");
    QVERIFY(!child<QLineEdit>("Text1")->testAttribute(Qt::WA_InputMethodEnabled));
    QVERIFY(!child<QAction>("K_KANJI")->isChecked());
    trigger("K_EIGO");
    QVERIFY(child<QAction>("H_EIGO")->isChecked());
    QCOMPARE(m_window->display(), Rendering::English);
}

void tst_TermSearchWindow::blanksOnlyDoNothing()
{
    // A term of blanks only is not searched: no count, no message, and the text is left as typed.
    search("   ");
    QCOMPARE(label1(), QString());
    QVERIFY(m_ui->messages.isEmpty());
    QCOMPARE(child<QLineEdit>("Text1")->text(), QStringLiteral("   "));
}

void tst_TermSearchWindow::noMatch()
{
    // An unmatched term gives one message and a count of zero, yet export and copy stay enabled
    // and only beep when used.
    search("存在しない語");
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages[0].text, QStringLiteral("その用語はありません！"));
    QCOMPARE(m_ui->messages[0].title, QStringLiteral("用語検索"));
    QCOMPARE(label1(), QStringLiteral("0件"));
    QVERIFY(child<QAction>("Y_FILEKAKIDASHI")->isEnabled());
    QVERIFY(child<QAction>("CLIP")->isEnabled());
    trigger("Y_FILEKAKIDASHI");
    trigger("CLIP");
    QCOMPARE(m_ui->beeps, 2);
}

void tst_TermSearchWindow::unreadableFileIsNamed()
{
    // A folder in place of the kanji records: not "no such term", but which file.
    QVERIFY(QDir(m_data->path()).rename("VRDBK2.vdx", "VRDBK2.aside"));
    QVERIFY(QDir(m_data->path()).mkdir("VRDBK2.vdx"));
    search("心");
    // The folder is restored before any comparison, because a failing QCOMPARE returns early and
    // would leave the demo data broken for later tests.
    QVERIFY(QDir(m_data->path()).rmdir("VRDBK2.vdx"));
    QVERIFY(QDir(m_data->path()).rename("VRDBK2.aside", "VRDBK2.vdx"));
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages[0].text, QStringLiteral("VRDBK2.vdx が読み込めません"));
}

void tst_TermSearchWindow::romajiSearchUpperCases()
{
    // Romaji input is upper-cased before the search, so "kokoro" is searched as "KOKORO".
    trigger("K_ROMAJI");
    search("kokoro");
    QCOMPARE(m_window->searchTerm(), QStringLiteral("KOKORO"));
    QVERIFY(!m_window->hits().empty());
    QCOMPARE(label1(), QStringLiteral("%1件").arg(m_window->hits().size()));
    QCOMPARE(child<QListWidget>("List1")->count(), int(m_window->hits().size()) * 3);
}

void tst_TermSearchWindow::numberRange_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("hits");
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("message"); // the last message shown, if any
    // Worked rows: 3-5 to 3-9 lists verses 5 through 9, five hits. 1-73 to 2-2 crosses the end of
    // part 1 at verse 74, giving 1-73, 1-74, 2-1 and 2-2, four hits. Full-width digits count as
    // ASCII, but mixing the two within a pair beeps. Part 18 or verse 183 of part 3 falls outside
    // the table and shows a message.
    QTest::newRow("3-5 to 3-9") << QStringList{"3", "5", "3", "9"} << 5 << "3号5番～3号9番まで" << 0 << "";
    QTest::newRow("full-width") << QStringList{"３", "５", "３", "９"} << 5 << "3号5番～3号9番まで" << 0 << "";
    QTest::newRow("across parts") << QStringList{"1", "73", "2", "2"} << 4 << "1号73番～2号2番まで" << 0 << "";
    QTest::newRow("mixed pair beeps") << QStringList{"３", "5"} << 0 << "" << 1 << "";
    QTest::newRow("second pair mixed beeps") << QStringList{"3", "5", "３", "9"} << 0 << "" << 1 << "";
    QTest::newRow("first pair outside the table") << QStringList{"18", "1"} << 0 << "" << 0 << "無効です";
    QTest::newRow("second pair outside the table") << QStringList{"3", "5", "3", "183"} << 0 << "" << 0 << "無効です";
    QTest::newRow("cancel at the first") << QStringList{} << 0 << "" << 0 << "";
    QTest::newRow("cancel at the second") << QStringList{"3"} << 0 << "" << 0 << "";
    QTest::newRow("cancel at the third") << QStringList{"3", "5"} << 0 << "" << 0 << "";
    QTest::newRow("cancel at the fourth") << QStringList{"3", "5", "3"} << 0 << "" << 0 << "";
}

void tst_TermSearchWindow::numberRange()
{
    QFETCH(QStringList, answers);
    QFETCH(int, hits);
    QFETCH(QString, term);
    QFETCH(int, beeps);
    QFETCH(QString, message);
    range(answers);
    if (message.isEmpty())
        QVERIFY(m_ui->messages.isEmpty());
    else
        QCOMPARE(m_ui->messages.last().text, message);
    QCOMPARE(int(m_window->hits().size()), hits);
    QCOMPARE(child<QListWidget>("List1")->count(), hits * 3);
    QCOMPARE(child<QLineEdit>("Text1")->text(), term);
    QCOMPARE(m_ui->beeps, beeps);
    // A range with no hits leaves the count label empty, unlike a term search with no match, which
    // shows zero.
    QCOMPARE(label1(), hits ? QStringLiteral("%1件").arg(hits) : QString());
    if (answers.size() >= 2)
        QCOMPARE(m_ui->questions[1].prompt, answers[0] + QStringLiteral("号  何番？"));
    // With a result, the first pair is read back from Text1. For the full-width row, "3号5番～3号9番まで"
    // gives "3" before the first "号", and "5" between it and the first "番". Without a result, the
    // answers are used as typed.
    if (answers.size() >= 4) {
        // The first pair as rewritten, the second part as typed.
        const QString first = QStringLiteral("%1号%2番～")
                                  .arg(term.isEmpty() ? answers[0] : term.section("号", 0, 0),
                                       term.isEmpty() ? answers[1] : term.section("号", 1).section("番", 0, 0));
        QCOMPARE(m_ui->questions[2].prompt, first + "\r何号？");
        QCOMPARE(m_ui->questions[3].prompt, first + "\r" + answers[2] + "号何番まで？");
    }
}

void tst_TermSearchWindow::reversedRangeAsksAgain()
{
    // 3-9 to 3-5 runs backwards. After one beep the questions start over, so the fifth prompt is
    // the bare first question, and the empty answer to it ends the range with no hits.
    range({"3", "9", "3", "5", "", ""});
    QCOMPARE(m_ui->beeps, 1);
    QCOMPARE(m_ui->questions.size(), 5);
    QCOMPARE(m_ui->questions[4].prompt, QStringLiteral("何号？"));
    QVERIFY(m_window->hits().empty());
}

void tst_TermSearchWindow::displayChangeRedraws()
{
    // Switching the display with an empty list leaves List1 empty.
    trigger("H_ROMAJI"); // nothing listed: nothing to redraw
    QCOMPARE(child<QListWidget>("List1")->count(), 0);
    range({"3", "5", "3", "6"});
    m_window->selectHit(1);
    QCOMPARE(m_window->selectedHit(), 1);
    trigger("H_EIGO");
    // The display switch redraws the list and clears the selection, which reads as 0.
    QCOMPARE(m_window->selectedHit(), 0);
    // Row 2 is the third row of the first hit, verse 3-5 in English display: 60 spaces, then the
    // part and verse numbers, padded.
    QCOMPARE(child<QListWidget>("List1")->item(2)->text(), QString(60, u' ') + " 3-  5");
}

void tst_TermSearchWindow::clickSelectsHit()
{
    range({"3", "5", "3", "7"});
    auto *list = child<QListWidget>("List1");
    // Rows 3 to 5 are the second hit's three rows, and every one of them selects hit 2, so hits
    // are counted from 1. The text shown is that of verse 3-6, the second verse of 3-5 to 3-7.
    for (int row : {3, 4, 5}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        QCOMPARE(m_window->selectedHit(), 2);
    }
    QVERIFY(child<QAction>("HENSYU")->isEnabled());
    QVERIFY(!child<QLabel>("Label3")->text().isEmpty());
    QVERIFY(child<QPlainTextEdit>("Text2")->toPlainText().startsWith(QStringLiteral("第三号第六番")));
}

void tst_TermSearchWindow::edits()
{
    // One hit, serial 1. HENSYU_MAE beeps without a selection and again at verse 1.
    range({"1", "1", "1", "1"});
    QCOMPARE(m_window->hits(), (std::vector<int>{1}));
    trigger("HENSYU_MAE"); // no selection
    QCOMPARE(m_ui->beeps, 1);
    m_window->selectHit(0);
    trigger("HENSYU_MAE"); // verse 1 has no predecessor
    QCOMPARE(m_ui->beeps, 2);
    m_window->selectHit(0);
    // HENSYU_TUGI with verse 1 selected adds serial 2 to the hits and leaves HENSYU disabled until
    // something is selected again.
    trigger("HENSYU_TUGI");
    QCOMPARE(m_window->hits(), (std::vector<int>{1, 2}));
    QVERIFY(!child<QAction>("HENSYU")->isEnabled());
    // Row 5 lies in the second hit, so this selects verse 2 and fills Text2 before the delete.
    m_window->selectHit(5);
    QVERIFY(!child<QPlainTextEdit>("Text2")->toPlainText().isEmpty());
    trigger("HENSYU_SAKJYO");
    // The deleted verse's commentary goes with its line.
    QCOMPARE(child<QLabel>("Label3")->text(), QString());
    QCOMPARE(child<QPlainTextEdit>("Text2")->toPlainText(), QString());
    m_window->selectHit(0);
    // Deleting the last remaining hit leaves the list empty with a count of zero.
    trigger("HENSYU_SAKJYO");
    QVERIFY(m_window->hits().empty());
    QCOMPARE(label1(), QStringLiteral("0件"));
}

void tst_TermSearchWindow::wholeListCopyLimit_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("copied");
    // Serial 1032 is part 11 verse 39.
    QTest::newRow("1032 hits") << QStringList{"1", "1", "11", "39"} << true;
    QTest::newRow("1033 hits") << QStringList{"1", "1", "11", "40"} << false;
}

void tst_TermSearchWindow::wholeListCopyLimit()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, copied);
    range(answers);
    trigger("CLIP");
    QCOMPARE(m_ui->messages.size(), 1);
    if (copied) {
        QCOMPARE(m_ui->messages[0].text, QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました"));
        // Each copied hit ends in one blank-line separator, so the separator count equals the hit
        // count.
        QCOMPARE(m_ui->clipboard.count("\r\n\r\n"), 1032);
        m_window->selectHit(0);
        // copy1 copies the selected hit alone.
        trigger("copy1");
        QVERIFY(m_ui->clipboard.size() > 10);
    } else {
        QCOMPARE(m_ui->messages[0].text, QStringLiteral("件数が多すぎます"));
        QCOMPARE(m_ui->messages[0].title, QStringLiteral("エラー"));
        QCOMPARE(m_ui->clipboardWrites, 0);
    }
}

void tst_TermSearchWindow::exportFile()
{
    QTemporaryDir out;
    // The folder is set without a trailing separator, and the export adds one to export_folder
    // before writing.
    m_program->module.export_folder = out.path();
    trigger("K_ROMAJI");
    search("kokoro");
    trigger("H_EIGO");
    trigger("Y_FILEKAKIDASHI");
    const QString folder = out.path() + QDir::separator();
    QCOMPARE(m_program->module.export_folder, folder);
    // The file name comes from the upper-cased search term.
    QVERIFY(QFile::exists(folder + "KOKORO4.TXT"));
    QCOMPARE(m_ui->messages.last().text, folder + QStringLiteral("に書き出しました"));
    QCOMPARE(m_ui->messages.last().title, QStringLiteral("ファイル書き出し"));
    // A number range is written under its range text.
    range({"3", "5", "3", "9"});
    trigger("Y_FILEKAKIDASHI");
    QVERIFY(QFile::exists(folder + QStringLiteral("3号5番～3号9番まで4.TXT")));
}

void tst_TermSearchWindow::exportToMissingFolder()
{
    // A folder that does not exist gives an error message instead of a file.
    m_program->module.export_folder = m_data->filePath("no/such/folder");
    range({"3", "5", "3", "9"});
    trigger("Y_FILEKAKIDASHI");
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("設定されたﾄﾞﾗｲﾌﾞ、ﾃﾞｨﾚｸﾄﾘが用意されていません"));
    QCOMPARE(m_ui->messages.last().title, QStringLiteral("エラー"));
}

void tst_TermSearchWindow::glossaryFallbackIsTheSearchTerm()
{
    trigger("K_ROMAJI");
    search("kokoro");
    // List1 has focus with nothing selected, so yogo1 falls back to the search term for the
    // glossary.
    child<QListWidget>("List1")->setFocus();
    trigger("yogo1");
    QCOMPARE(m_program->glossary.glossaryTerm, QStringLiteral("KOKORO"));
    QVERIFY(m_program->glossary.window());
    QVERIFY(!child<QAction>("yogo1")->isEnabled());
}

void tst_TermSearchWindow::folderWindowSetsExportFolder()
{
    trigger("Y_DIR");
    settings::FILEDIR *w = nullptr;
    // The folder window is a top-level widget of its own, not a child of the search window.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *f = qobject_cast<settings::FILEDIR *>(top))
            w = f;
    }
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("ﾃﾞｨﾚｸﾄﾘ設定"));
    // The padding is removed on confirm, so export_folder holds the trimmed path.
    w->findChild<QLineEdit *>("Text1")->setText("  /tmp/exports  ");
    w->confirm();
    QCOMPARE(m_program->module.export_folder, QStringLiteral("/tmp/exports"));
    QVERIFY(child<QAction>("Y_DIR")->isEnabled());
}

void tst_TermSearchWindow::oneFolderWindowForTheProgram()
{
    // Only visible folder windows are counted, so a hidden or deleted one does not count.
    const auto folderWindows = [] {
        int n = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            n += qobject_cast<settings::FILEDIR *>(top) && top->isVisible() ? 1 : 0;
        return n;
    };
    trigger("Y_DIR");
    QCOMPARE(folderWindows(), 1);
    // The term search closes: the folder window stays, with what was typed.
    m_program->folderWindow->findChild<QLineEdit *>("Text1")->setText(QStringLiteral("/typed/not/saved"));
    // The folder window belongs to the Program through folderWindow, so closing the search window
    // keeps it and its unsaved text.
    m_window.reset();
    QCOMPARE(folderWindows(), 1);
    QCOMPARE(m_program->folderWindow->findChild<QLineEdit *>("Text1")->text(), QStringLiteral("/typed/not/saved"));
    // ...and opened again: still the one folder window.
    m_window = makeWindow();
    m_window->show();
    trigger("Y_DIR");
    QCOMPARE(folderWindows(), 1);
}

void tst_TermSearchWindow::englishSearchRedrawsTheList()
{
    trigger("K_ROMAJI");
    search("kokoro");
    const QString romaji = child<QListWidget>("List1")->item(0)->text();
    // K_EIGO changes the list rows too, and the copy that follows uses the redrawn first row.
    trigger("K_EIGO"); // the display follows to English, and so does the list
    QVERIFY(child<QListWidget>("List1")->item(0)->text() != romaji);
    trigger("CLIP");
    QCOMPARE(m_ui->clipboard.section(QStringLiteral("\r\n"), 0, 0), child<QListWidget>("List1")->item(0)->text());
}

QTEST_MAIN(tst_TermSearchWindow)
#include "tst_termsearchwindow.moc"
