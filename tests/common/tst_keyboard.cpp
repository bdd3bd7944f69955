/*
 * Checks the keyboard behaviour the shared code installs on the application: Japanese texts on
 * standard dialog buttons, Tab moving the focus out of text boxes, Escape closing secondary
 * windows but not the main one, and the selected text still being found while the menu bar holds
 * the focus. initTestCase installs the policies once on qApp, so every later test runs with them;
 * japaneseQtTexts installs the translations itself. Each GUI test shows its window and waits until
 * it is active before sending keys, so that focus changes take effect.
 */
#include "common/focusedtext.h"
#include "common/keyboard.h"
#include "common/startup.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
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
};

void tst_Keyboard::initTestCase()
{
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
    // Runs once per data row, so the call must also succeed when the texts are already installed.
    QVERIFY(common::installJapaneseQtTexts(*qApp));
    QDialogButtonBox box{QDialogButtonBox::StandardButtons(button)};
    // Mnemonic ampersands are stripped before comparing, so the rows give only the visible text.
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
    // The box is built as either kind because both text classes take Tab as input unless
    // tabChangesFocus is set.
    QWidget *box = rich ? static_cast<QWidget *>(new QTextEdit(QStringLiteral("本文"), &w))
                        : static_cast<QWidget *>(new QPlainTextEdit(QStringLiteral("本文"), &w));
    auto *button = new QPushButton(QStringLiteral("閉じる"), &w);
    layout->addWidget(line);
    layout->addWidget(box);
    layout->addWidget(button);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The policy must have switched tabChangesFocus on; without it Tab would type a tab character
    // into the text.
    QVERIFY(rich ? static_cast<QTextEdit *>(box)->tabChangesFocus() : static_cast<QPlainTextEdit *>(box)->tabChangesFocus());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    // Shift+Tab goes back to the box, not past it to the line edit.
    QTest::keyClick(button, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), box);
    // The text is unchanged, so neither key press was typed into it.
    const QString text = rich ? static_cast<QTextEdit *>(box)->toPlainText() : static_cast<QPlainTextEdit *>(box)->toPlainText();
    QCOMPARE(text, QStringLiteral("本文"));
}

void tst_Keyboard::escapeClosesChildWindows()
{
    QMainWindow main;
    auto *child = new QMainWindow(&main, Qt::Window);
    auto *field = new QLineEdit(child);
    child->setCentralWidget(field);
    main.show();
    child->show();
    child->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(child));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Escape);
    // Escape in the child's line edit hides the whole child window.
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
    // Selects the first three characters, the whole first line "一行目".
    c.setPosition(0);
    c.setPosition(3, QTextCursor::KeepAnchor);
    box->setTextCursor(c);
    // Alt+F, Escape: the menu bar keeps the focus.
    w.menuBar()->setFocus();
    QCOMPARE(QApplication::focusWidget(), w.menuBar());
    // focusedSelection still finds the box's selection although the menu bar, not the box, has the
    // focus.
    QCOMPARE(common::focusedSelection(&w), std::optional<QString>(QStringLiteral("一行目")));
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
