/*
 * Tests keyboard and list behaviour that the common helpers add to Qt widgets.
 * installKeyboardPolicies, applied once to the application in initTestCase, makes Tab leave text
 * boxes. It also makes Escape hide any window except one marked with markMainWindow. Other cases
 * cover the standard button texts from installJapaneseQtTexts, focusedSelection, and lists wired
 * with onRowChosen or showRow. Each widget case shows a real window and waits for it to become
 * active, because focus and key delivery depend on that. ListWindow is the fixture shared by the
 * list cases.
 */
#include "commonwidgets/focusedtext.h"
#include "commonwidgets/keyboard.h"
#include "commonwidgets/rowchoice.h"
#include "commonwidgets/startup.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

class tst_Keyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void japaneseQtTexts_data();
    void japaneseQtTexts();
    void tabLeavesTextBoxes_data();
    void tabLeavesTextBoxes();
    void escapeClosesChildWindows();
    void focusedTextAfterTheMenu();
    void listsWalkByKeyboard_data();
    void listsWalkByKeyboard();
    void listsWalkOnFromAChosenRow_data();
    void listsWalkOnFromAChosenRow();
    void dragChoosesTheRowItEndsOn();
};

void tst_Keyboard::initTestCase()
{
    // Installed once for the whole run; later cases rely on it, for example for tabChangesFocus
    // and for Escape.
    common::installKeyboardPolicies(*qApp);
}

void tst_Keyboard::japaneseQtTexts_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("OK") << int(QDialogButtonBox::Ok) << "OK";
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << "キャンセル";
    QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << "はい(Y)";
    QTest::newRow("No") << int(QDialogButtonBox::No) << "いいえ(N)";
}

void tst_Keyboard::japaneseQtTexts()
{
    QFETCH(int, button);
    QFETCH(QString, text);
    // Called again in every row and checked each time, so installing more than once must still
    // succeed.
    QVERIFY(common::installJapaneseQtTexts(*qApp));
    QDialogButtonBox box{QDialogButtonBox::StandardButtons(button)};
    // The '&' mnemonic marker is removed before comparing, so a text such as "はい(&Y)" would
    // compare as "はい(Y)".
    QCOMPARE(box.button(QDialogButtonBox::StandardButton(button))->text().remove(u'&'), text);
}

void tst_Keyboard::tabLeavesTextBoxes_data()
{
    QTest::addColumn<bool>("rich");
    QTest::newRow("plain text box") << false;
    QTest::newRow("rich text box") << true;
}

void tst_Keyboard::tabLeavesTextBoxes()
{
    QFETCH(bool, rich);
    QWidget w;
    auto *layout = new QVBoxLayout(&w);
    auto *line = new QLineEdit(&w);
    // Both kinds are tried because QTextEdit and QPlainTextEdit each declare tabChangesFocus
    // themselves, hence the casts.
    QWidget *box = rich ? static_cast<QWidget *>(new QTextEdit(QStringLiteral("本文"), &w))
                        : static_cast<QWidget *>(new QPlainTextEdit(QStringLiteral("本文"), &w));
    auto *button = new QPushButton(QStringLiteral("閉じる"), &w);
    layout->addWidget(line);
    layout->addWidget(box);
    layout->addWidget(button);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Nothing here sets tabChangesFocus, so a true value has to come from installKeyboardPolicies.
    QVERIFY(rich ? static_cast<QTextEdit *>(box)->tabChangesFocus()
                 : static_cast<QPlainTextEdit *>(box)->tabChangesFocus());
    box->setFocus();
    // Tab moves on to the next widget in layout order, the button.
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), box);
    const QString text
        = rich ? static_cast<QTextEdit *>(box)->toPlainText() : static_cast<QPlainTextEdit *>(box)->toPlainText();
    // The text is unchanged, so neither Tab nor Backtab inserted a character.
    QCOMPARE(text, QStringLiteral("本文"));
}

void tst_Keyboard::escapeClosesChildWindows()
{
    QMainWindow main;
    // Only the marked window must survive Escape. The child is given Qt::Window, so it is a
    // top-level window of its own, though owned by main.
    common::markMainWindow(&main);
    auto *child = new QMainWindow(&main, Qt::Window);
    // A window of its own, as the glossary window is.
    QMainWindow separate;
    separate.show();
    separate.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&separate));
    // Escape hides an unmarked window that has no parent.
    QTest::keyClick(&separate, Qt::Key_Escape);
    QVERIFY(!separate.isVisible());
    auto *field = new QLineEdit(child);
    child->setCentralWidget(field);
    main.show();
    child->show();
    child->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(child));
    field->setFocus();
    // Escape typed into a line edit inside the child still hides the whole child window.
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!child->isVisible());
    // The main window stays: Escape is no way to end a program.
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(&main, Qt::Key_Escape);
    QVERIFY(main.isVisible());
}

void tst_Keyboard::focusedTextAfterTheMenu()
{
    QMainWindow w;
    w.menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"))->addAction(QStringLiteral("コピー"));
    auto *box = new QPlainTextEdit(QStringLiteral("一行目\n二行目"), &w);
    w.setCentralWidget(box);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    box->setFocus();
    QTextCursor c = box->textCursor();
    c.setPosition(0);
    // Positions 0 to 3 select the first three characters, the whole first line.
    c.setPosition(3, QTextCursor::KeepAnchor);
    box->setTextCursor(c);
    // Alt+F, Escape: the menu bar keeps the focus.
    w.menuBar()->setFocus();
    QCOMPARE(QApplication::focusWidget(), w.menuBar());
    // Even with the menu bar holding the focus, the text box's selection is still returned.
    QCOMPARE(common::focusedSelection(&w), std::optional<QString>(QStringLiteral("一行目")));
}

namespace {
// A list whose choice shows a text below and gives it the focus, as the
// hit lists of the programs do.
struct ListWindow
{
    // Builds five rows, and each choice records its row, shows the row's text and moves the focus
    // to the text box. The list cases still expect the focus back in the list after a key chooses
    // a row.
    ListWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        list = new QListWidget(&window);
        text = new QPlainTextEdit(&window);
        layout->addWidget(list);
        layout->addWidget(text);
        for (int i = 1; i <= 5; ++i)
            list->addItem(QStringLiteral("該当%1").arg(i));
        common::onRowChosen(list, [this](int row) {
            chosen << row;
            text->setPlainText(list->item(row)->text());
            text->setFocus();
        });
        window.show();
        window.activateWindow();
    }
    // The list and text box are children of window and are deleted with it; window is built before
    // the constructor body runs.
    QWidget window;
    QListWidget *list;
    QPlainTextEdit *text;
    // Rows in the order the callback received them, repeats included.
    QList<int> chosen;
};
} // namespace

void tst_Keyboard::listsWalkByKeyboard_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("chosen");
    // From a list with no current row, each of these keys chooses row 0.
    QTest::newRow("↓ chooses the first row") << QList<int>{Qt::Key_Down} << QList<int>{0};
    QTest::newRow("Space chooses the first row") << QList<int>{Qt::Key_Space} << QList<int>{0};
    QTest::newRow("Home chooses the first row") << QList<int>{Qt::Key_Home} << QList<int>{0};
    QTest::newRow("Enter chooses the first row") << QList<int>{Qt::Key_Return} << QList<int>{0};
    QTest::newRow("↓ walks on") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << QList<int>{0, 1, 2};
    QTest::newRow("↑ after ↓") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << QList<int>{0, 1, 0};
    // Enter on the current row runs the callback again, so row 1 is recorded twice.
    QTest::newRow("Enter again") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << QList<int>{0, 1, 1};
    // End jumps to the last of the five rows, index 4.
    QTest::newRow("End") << QList<int>{Qt::Key_End} << QList<int>{4};
}

void tst_Keyboard::listsWalkOnFromAChosenRow_data()
{
    QTest::addColumn<QString>("how"); // how row 2 was chosen before the focus left
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("chosen");
    // Three ways of choosing row 2, crossed with three keys, give nine rows.
    for (const char *how : {"by the program", "by a click", "from the keyboard"}) {
        QTest::addRow("%s, ↓ walks on", how) << how << int(Qt::Key_Down) << QList<int>{2, 3};
        QTest::addRow("%s, Enter chooses it again", how) << how << int(Qt::Key_Return) << QList<int>{2, 2};
        QTest::addRow("%s, ↑ walks back", how) << how << int(Qt::Key_Up) << QList<int>{2, 1};
    }
}

// A row chosen and shown stays chosen while the focus is away: when the
// window comes back to the front (its list gets the focus anew), or Tab
// comes back into the list, the keyboard walks on from it.
void tst_Keyboard::listsWalkOnFromAChosenRow()
{
    QFETCH(QString, how);
    QFETCH(int, key);
    QFETCH(QList<int>, chosen);
    ListWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    // Mirrors the ListWindow callback but leaves the focus alone; it serves as the display
    // function handed to showRow.
    const auto show = [&w](int row) {
        w.chosen << row;
        w.text->setPlainText(w.list->item(row)->text());
    };
    if (how == "by the program") {
        // showRow returns true and calls show with row 2, so chosen becomes {2}.
        QVERIFY(common::showRow(w.list, 2, show));
    } else if (how == "by a click") {
        QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {}, w.list->visualItemRect(w.list->item(2)).center());
    } else {
        w.list->setFocus();
        // The first Down chooses row 0, so three Downs record 0, 1, 2; chosen is then reset to {2}
        // so that all three ways compare alike.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(w.list, Qt::Key_Down);
        w.chosen = {2};
    }
    QCOMPARE(w.chosen, QList<int>{2});
    w.text->setFocus();
    // The focus leaves and returns with ActiveWindowFocusReason, as it does when the window comes
    // back to the front.
    w.list->setFocus(Qt::ActiveWindowFocusReason);
    QTest::keyClick(w.list, Qt::Key(key));
    QCOMPARE(w.chosen, chosen);
    QCOMPARE(w.list->currentRow(), chosen.last());
    QCOMPARE(w.text->toPlainText(), w.list->item(chosen.last())->text());
}

void tst_Keyboard::listsWalkByKeyboard()
{
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, chosen);
    ListWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.text->setFocus();
    // Backtab moves from the text box up to the list.
    QTest::keyClick(w.text, Qt::Key_Backtab, Qt::ShiftModifier); // into the list
    QCOMPARE(QApplication::focusWidget(), w.list);
    for (int key : keys) {
        QTest::keyClick(w.list, Qt::Key(key));
        // The choice showed its text and the focus is still in the list.
        QCOMPARE(QApplication::focusWidget(), w.list);
    }
    QCOMPARE(w.chosen, chosen);
    QCOMPARE(w.list->currentRow(), chosen.last());
    QCOMPARE(w.text->toPlainText(), w.list->item(chosen.last())->text());
}

void tst_Keyboard::dragChoosesTheRowItEndsOn()
{
    ListWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    const QPoint first = w.list->visualItemRect(w.list->item(0)).center();
    const QPoint second = w.list->visualItemRect(w.list->item(1)).center();
    const QPoint fourth = w.list->visualItemRect(w.list->item(3)).center();
    // A plain click chooses row 0.
    QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {}, first);
    QCOMPARE(w.chosen, QList<int>{0});
    QTest::mousePress(w.list->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseMove(w.list->viewport(), fourth);
    QTest::mouseRelease(w.list->viewport(), Qt::LeftButton, {}, fourth);
    // A press on row 1 dragged to row 3 records only row 3. QTRY_COMPARE waits because the choice
    // may arrive only after queued events are handled.
    QTRY_COMPARE(w.chosen, (QList<int>{0, 3}));
    QCOMPARE(w.list->currentRow(), 3);
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
