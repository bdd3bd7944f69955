/*
 * Drives the VRDGOU verse lookup window through its buttons, entry box and actions. The fixture's
 * UI services count beeps, record messages, questions and the clipboard, and feed dialog answers.
 * Each test gets a fresh Program with set_kanji_numerals and load_kaisetu applied, and a new
 * window over it. Cleanup closes the window, deletes any glossary window it opened, and only then
 * drops the Program. Expected texts are read straight from the fixed-length verse records, so the
 * tests check which fields the window shows and in what order.
 */
#include "verseindex/VRDGOU.h"
#include "verseindex/program.h"

#include "support/windowfixture.h"
#include "glossary/jiten.h"
#include "common/recordfile.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace verseindex;

class tst_Lookup : public QObject, private testsupport::WindowFixture<VRDGOU>
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void padEntry();
    void typedEntryAndStepping();
    void wrapAround_data();
    void wrapAround();
    void partButtonWith18EmptiesTheBox();
    void entryWithoutDash();
    void entryFailures_data();
    void entryFailures();
    void typedForms_data();
    void typedForms();
    void pairThatIsNoVerseClearsTheVerse();
    void renderings();
    void renderingBeforeAnyVerseOnlyBeeps();
    void copy();
    void copyWithoutVerse();
    void dialog_data();
    void dialog();
    void glossaryWithLongSelection();

private:
    void press(const char *button) { m_window->findChild<QPushButton *>(button)->click(); }
    void type(const QString &text);
    QAction *action(const char *name) { return m_window->findChild<QAction *>(name); }
    QString text1() const { return m_window->findChild<QPlainTextEdit *>("Text1")->toPlainText(); }
    QLineEdit *box() const { return m_window->findChild<QLineEdit *>("Text3"); }
    // Reads one field of record serial from a file with the given record length, using cutText or
    // wholeText as cut chooses, to build expected text.
    QString field(const QString &file, int length, int serial, int offset, int width, bool cut) const;

    std::unique_ptr<VRDGOU> makeWindow() override { return std::make_unique<VRDGOU>(*m_program, nullptr); }
    // Deletes any glossary window a test opened, before afterWindowClosed resets the Program.
    void closeOwnWindows() override { delete m_program->glossary.window(); }
    void afterWindowClosed() override { m_program.reset(); }

    std::unique_ptr<Program> m_program;
};

void tst_Lookup::initTestCase()
{
    openDemoFolder();
}

void tst_Lookup::cleanupTestCase()
{
    closeDemoFolder();
}

void tst_Lookup::init()
{
    // A new Program for each test keeps module settings and any glossary window from carrying over
    // between tests.
    m_program = std::make_unique<Program>(m_data->folder());
    m_program->module.set_kanji_numerals();
    m_program->module.load_kaisetu();
    openWindow();
}

void tst_Lookup::cleanup()
{
    closeWindow();
}

void tst_Lookup::type(const QString &text)
{
    // Focus and real key clicks go through the box's own input handling, and Return submits the
    // entry.
    box()->setFocus();
    QTest::keyClicks(box(), text);
    QTest::keyClick(box(), Qt::Key_Return);
}

QString tst_Lookup::field(const QString &file, int length, int serial, int offset, int width, bool cut) const
{
    common::RecordFile f(m_data->filePath(file), length);
    f.open();
    const common::Record r = f.read(serial);
    return cut ? r.cutText(offset, width) : r.wholeText(offset, width);
}

void tst_Lookup::padEntry()
{
    // Command1, Command11 and Command2 put 1, a dash and 2 into the box; Command12 then looks up
    // the pair and clears the box.
    press("Command1");
    press("Command11");
    press("Command2");
    QCOMPARE(box()->text(), QStringLiteral("1-2"));
    press("Command12");
    QCOMPARE(m_window->currentSerial(), 2);
    QCOMPARE(box()->text(), QString());
    const QStringList lines = text1().split('\n');
    // The first three lines are the two text fields of verse record 2 and a label set 40 blanks
    // in.
    QCOMPARE(lines[0], field("VRDBK.vdx", 75, 2, 5, 38, true));
    QCOMPARE(lines[1], field("VRDBK.vdx", 75, 2, 43, 32, true));
    QCOMPARE(lines[2], QString(40, u' ') + QStringLiteral("一号  2"));
    QVERIFY(action("G_CLIP")->isEnabled());
    const QString commentary = m_window->findChild<QPlainTextEdit *>("Text2")->toPlainText();
    QVERIFY(commentary.startsWith(field("VRDBK2.vdx", 65, 2, 0, 34, true) + "   "));
    QVERIFY(commentary.contains(QStringLiteral("第一号第二番")));
}

void tst_Lookup::typedEntryAndStepping()
{
    type("5-12");
    // 74 + 47 + 149 + 134 + 12 = 416, the same serial that the dialog row for 5-12 expects.
    const int serial = 74 + 47 + 149 + 134 + 12;
    QCOMPARE(m_window->currentSerial(), serial);
    QVERIFY(text1().contains(QStringLiteral("五号 12")));
    action("G_JIGAMEN")->trigger();
    QCOMPARE(m_window->currentSerial(), serial + 1);
    QVERIFY(text1().contains(QStringLiteral("五号 13")));
    type("5-12");
    QCOMPARE(m_window->currentSerial(), serial);
}

void tst_Lookup::wrapAround_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("serial");
    // 17-75 is the last verse, serial 1711. Stepping past either end wraps without a beep, and
    // with no verse shown, next gives the first verse and previous the last.
    QTest::newRow("next after 17-75") << "17-75"
                                      << "G_JIGAMEN" << 1;
    QTest::newRow("previous before 1-1") << "1-1"
                                         << "G_ZEN" << 1711;
    QTest::newRow("next from none") << ""
                                    << "G_JIGAMEN" << 1;
    QTest::newRow("previous from none") << ""
                                        << "G_ZEN" << 1711;
}

void tst_Lookup::wrapAround()
{
    QFETCH(QString, entry);
    QFETCH(QString, step);
    QFETCH(int, serial);
    if (!entry.isEmpty())
        type(entry);
    action(qPrintable(step))->trigger();
    QCOMPARE(m_window->currentSerial(), serial);
    QCOMPARE(m_ui->beeps, 0);
}

void tst_Lookup::partButtonWith18EmptiesTheBox()
{
    // With part 18 in the box, the dash button clears it instead of appending. 17 gets the dash,
    // and an empty box stays empty.
    box()->setText("18");
    press("Command11");
    QCOMPARE(box()->text(), QString());
    // Full-width digits read as the typed lookup reads them.
    box()->setText(QStringLiteral("１８"));
    press("Command11");
    QCOMPARE(box()->text(), QString());
    box()->setText("17");
    press("Command11");
    QCOMPARE(box()->text(), QStringLiteral("17-"));
    box()->clear();
    press("Command11");
    QCOMPARE(box()->text(), QString());
}

void tst_Lookup::entryWithoutDash()
{
    type("1-1");
    const QString shown = text1();
    // A pair without a dash is dropped silently: the box empties and the shown verse stays.
    type("512");
    QCOMPARE(box()->text(), QString());
    QCOMPARE(text1(), shown);
    QCOMPARE(m_ui->beeps, 0);
    QVERIFY(m_ui->messages.isEmpty());
    // Blanks alone stay in the box on Enter.
    type("   ");
    QCOMPARE(box()->text(), QStringLiteral("   "));
}

void tst_Lookup::entryFailures_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("messages");
    // A well-formed pair with no verse only beeps; a part or verse out of range, or a malformed
    // number, shows the fixed error message instead. In every case the shown text stays and the
    // box is cleared.
    QTest::newRow("2-48 is no verse") << "2-48" << 1 << 0;
    QTest::newRow("part 18 typed directly") << "18-1" << 0 << 1;
    QTest::newRow("verse 183") << "12-183" << 0 << 1;
    QTest::newRow("negative verse") << "3--4" << 0 << 1;
}

void tst_Lookup::entryFailures()
{
    QFETCH(QString, entry);
    QFETCH(int, beeps);
    QFETCH(int, messages);
    type("3-3");
    const QString shown = text1();
    type(entry);
    QCOMPARE(m_ui->beeps, beeps);
    QCOMPARE(int(m_ui->messages.size()), messages);
    if (messages) {
        QCOMPARE(m_ui->messages[0].text, QStringLiteral("無効です"));
        QCOMPARE(m_ui->messages[0].title, QStringLiteral("エラー"));
    }
    QCOMPARE(text1(), shown);
    QCOMPARE(box()->text(), QString());
}

void tst_Lookup::typedForms_data()
{
    // What an input method types in kana mode reads as the plain pair.
    QTest::addColumn<QString>("entry");
    QTest::newRow("full-width digits and minus") << QStringLiteral("５－１２");
    QTest::newRow("long vowel mark") << QStringLiteral("５ー１２");
    QTest::newRow("minus sign") << QStringLiteral("5\u221212");
    QTest::newRow("mixed") << QStringLiteral("5－1２");
    QTest::newRow("half-width long vowel mark") << QStringLiteral("５ｰ１２");
}

void tst_Lookup::typedForms()
{
    QFETCH(QString, entry);
    box()->setText(entry);
    QTest::keyClick(box(), Qt::Key_Return);
    // Each typed form must read as 5-12, which is serial 416.
    QCOMPARE(m_window->currentSerial(), 74 + 47 + 149 + 134 + 12);
    QCOMPARE(m_ui->beeps, 0);
}

void tst_Lookup::pairThatIsNoVerseClearsTheVerse()
{
    type("5-12");
    type("2-48");
    QCOMPARE(m_ui->beeps, 1);
    // As after the dialog: no verse is current, so the next one is the first
    // and a copy copies nothing.
    QCOMPARE(m_window->currentSerial(), 0);
    action("G_CLIP")->trigger();
    QCOMPARE(m_ui->clipboard, QString());
    QCOMPARE(m_ui->beeps, 2);
    action("G_JIGAMEN")->trigger();
    QCOMPARE(m_window->currentSerial(), 1);
}

void tst_Lookup::renderings()
{
    type("2-3");
    const int serial = 74 + 3;
    // Triggering toggles each rendering, and after all three, kanji is checked. Below the three
    // header lines come the VRDBK2 pair, a blank line, the VRDBK3 pair, a blank line, and the two
    // 70-wide VRDBK4 lines.
    for (const char *name : {"H_KANJI", "H_ROMAJI", "H_EIGO"})
        action(name)->trigger();
    QVERIFY(action("H_KANJI")->isChecked());
    const QString romajiKami = field("VRDBK3.vdx", 83, serial, 0, 45, false);
    const QString romajiSimo = field("VRDBK3.vdx", 83, serial, 45, 38, false);
    const QString kanjiKami = field("VRDBK2.vdx", 65, serial, 0, 34, true);
    const QString kanjiSimo = field("VRDBK2.vdx", 65, serial, 34, 31, true);
    const QString line1 = field("VRDBK4.vdx", 140, serial, 0, 70, false);
    const QString line2 = field("VRDBK4.vdx", 140, serial, 70, 70, false);
    QStringList lines = text1().split('\n');
    QCOMPARE(lines.mid(3), (QStringList{kanjiKami, kanjiSimo, "", romajiKami, romajiSimo, "", line1, line2}));
    action("H_KANJI")->trigger();
    QVERIFY(!action("H_KANJI")->isChecked());
    lines = text1().split('\n');
    QCOMPARE(lines.mid(3), (QStringList{romajiKami, romajiSimo, "", line1, line2}));
}

void tst_Lookup::renderingBeforeAnyVerseOnlyBeeps()
{
    // The rendering still toggles, but with no verse there is nothing to show, so it beeps and
    // copying stays disabled.
    action("H_ROMAJI")->trigger();
    QCOMPARE(m_ui->beeps, 1);
    QVERIFY(action("H_ROMAJI")->isChecked());
    QCOMPARE(text1(), QString());
    QVERIFY(!action("G_CLIP")->isEnabled());
}

void tst_Lookup::copy()
{
    type("1-5");
    action("H_ROMAJI")->trigger();
    action("G_CLIP")->trigger();
    // The copy joins the shown lines with CRLF and ends with one; the romaji block follows after
    // an empty line.
    const QString expected = field("VRDBK.vdx", 75, 5, 5, 38, true) + "\r\n" + field("VRDBK.vdx", 75, 5, 43, 32, true)
        + "\r\n" + QString(40, u' ') + QStringLiteral("一号  5") + "\r\n\r\n" + field("VRDBK3.vdx", 83, 5, 0, 45, false)
        + "\r\n" + field("VRDBK3.vdx", 83, 5, 45, 38, false) + "\r\n";
    QCOMPARE(m_ui->clipboard, expected);
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages[0].text, QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました"));
    QCOMPARE(m_ui->messages[0].title, QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞ"));
    QCOMPARE(m_ui->messages[0].icon, common::UiServices::Icon::Warning);
}

void tst_Lookup::copyWithoutVerse()
{
    // Copying with no verse replaces the old clipboard text with an empty string and beeps,
    // without a message.
    m_ui->clipboard = "old";
    m_window->copyVerse();
    QCOMPARE(m_ui->clipboard, QString());
    QCOMPARE(m_ui->beeps, 1);
    QVERIFY(m_ui->messages.isEmpty());
}

void tst_Lookup::dialog_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("serial");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("lastPrompt");
    // Answers are handed out one per prompt, and each refused, empty or no-verse answer beeps
    // once. Part 18 and verse 183 are asked again, so 18, 2, 1 gives 2-1, serial 75, and 3, 183, 1
    // gives 74 + 47 + 1 = 122.
    QTest::newRow("5-12") << QStringList{"5", "12"} << 416 << 0 << "5号何番？";
    QTest::newRow("full-width") << QStringList{"１", "２"} << 2 << 0 << "1号何番？";
    QTest::newRow("empty part") << QStringList{} << 0 << 1 << "何号？";
    QTest::newRow("part 18 asks again") << QStringList{"18", "2", "1"} << 75 << 1 << "2号何番？";
    QTest::newRow("part 0 asks again") << QStringList{"0", ""} << 0 << 2 << "何号？";
    QTest::newRow("verse 183 asks again") << QStringList{"3", "183", "1"} << 122 << 1 << "3号何番？";
    QTest::newRow("empty verse") << QStringList{"3", ""} << 0 << 1 << "3号何番？";
    QTest::newRow("no verse beeps") << QStringList{"2", "48"} << 0 << 1 << "2号何番？";
}

void tst_Lookup::dialog()
{
    QFETCH(QStringList, answers);
    QFETCH(int, serial);
    QFETCH(int, beeps);
    QFETCH(QString, lastPrompt);
    type("1-1");
    m_ui->answers = answers;
    action("NGOU")->trigger();
    QCOMPARE(m_window->currentSerial(), serial);
    QCOMPARE(m_ui->beeps, beeps);
    QCOMPARE(m_ui->questions.last().prompt, lastPrompt);
    QCOMPARE(m_ui->questions.last().title, QStringLiteral("号数検索"));
    // With serial 0, the verse 1-1 typed first is still on show.
    if (serial == 0)
        QVERIFY(text1().contains(QStringLiteral("一号  1")));
}

void tst_Lookup::glossaryWithLongSelection()
{
    type("1-1");
    auto *text2 = m_window->findChild<QPlainTextEdit *>("Text2");
    text2->setFocus();
    QTextCursor cursor = text2->textCursor();
    cursor.setPosition(0);
    // Selects the first 11 characters of the commentary before asking for the glossary.
    cursor.setPosition(11, QTextCursor::KeepAnchor);
    text2->setTextCursor(cursor);
    QCOMPARE(text2->textCursor().selectedText().size(), 11);
    action("yogo2")->trigger();
    glossary::jiten *w = m_program->glossary.window();
    QVERIFY(w);
    // The glossary opens with an empty entry box for this selection, and the action stays disabled
    // while its window is open.
    QCOMPARE(w->findChild<QLineEdit *>("Text3")->text(), QString());
    QVERIFY(!action("yogo2")->isEnabled());
    w->close();
    // QTRY keeps processing events until the close has been handled and the action is enabled
    // again.
    QTRY_VERIFY(action("yogo2")->isEnabled());
}

QTEST_MAIN(tst_Lookup)
#include "tst_lookup.moc"
