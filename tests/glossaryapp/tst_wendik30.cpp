/*
 * Tests KORVANMAIN, the glossary application window, which starts on a title picture and offers a
 * term search (SERCH, box Text4), a full-text search (honbun1, box Text3), category lists, a
 * manual list read from wendik30.TXT and a back command. initTestCase writes the glossary and
 * manual once. init opens a fresh window for each test, and cleanup destroys it and checks that no
 * window is left. Widgets and actions are reached by object name, and shown messages and program
 * ends are read from m_ui.
 */
#include "glossaryapp/KORVANMAIN.h"

#include "glossary/panesplitter.h"

#include "support/fakeuiservices.h"
#include "support/windowdriver.h"
#include "support/widgetdriver.h"
#include "support/fixtures.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QFocusEvent>
#include <QApplication>
#include <QTest>

#include <memory>

using namespace glossaryapp;
using testsupport::entry;

class tst_Wendik30 : public QObject, private testsupport::WindowDriver
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void startsOnTitlePicture();
    void missingGlossaryEndsTheProgram();
    void bodyTermOnlyFoundByFullText();
    void termAcrossBodyLines();
    void firstOccurrenceSelected();
    void relatedTermAfterFullText();
    void sameLinkTwiceSearchesTwice();
    void readFailureTakesTheLinksAway();
    void categoryItems_data();
    void categoryItems();
    void fewHitsHeight();
    void manualToggle();
    void capacity_data();
    void capacity();
    void titleStaysWhenAMenuTakesTheFocus_data();
    void titleStaysWhenAMenuTakesTheFocus();

private:
    QWidget *drivenWindow() const override { return m_window.get(); }
    void search(const char *box, const QString &term);
    void click(QListWidget *list, int row);
    QString selection() const { return child<QPlainTextEdit>("Text1")->textCursor().selectedText(); }

    QTemporaryDir m_dir;
    // cleanup resets the window before m_ui, so messages shown while the window goes away still
    // have somewhere to land.
    std::unique_ptr<testsupport::FakeUiServices> m_ui;
    std::unique_ptr<KORVANMAIN> m_window;
};

void tst_Wendik30::initTestCase()
{
    QStringList file{"Halvenn教用語辞書", ""};
    // 行末 ends one body line and 行頭 starts the next, so the full-text term 行末行頭 matches only across
    // the line break.
    file += entry("G", "天光", "てんこう", {"光の説明。行末", "行頭の文。北野村の話", "→北野村"});
    file += entry("D", "北野村", "きたのむら", {"地名の説明。", "北野村は山の村。"});
    file += entry("Y", "光明", "こうめい", {"→天光"});
    file += entry("H", "高瀬伊三郎", "たかせいさぶろう", {"人名。"});
    // One entry per category letter; categoryItems expects each category action to list exactly
    // these heads.
    file += entry("P", "松尾さと", "まつおさと", {"人名。"});
    file += entry("C", "東山教会", "ひがしやまきょうかい", {"教会。"});
    file += entry("K", "東山講", "ひがしやまこう", {"講社。"});
    for (int i = 1; i <= 3; ++i)
        file += entry("Y", QStringLiteral("丙%1").arg(i), "へい");
    file += "*end";
    QVERIFY(testsupport::writeLines(m_dir.filePath("wendik.jtn"), file));
    // Three lines, which the manual list shows as three rows.
    QVERIFY(testsupport::writeLines(m_dir.filePath("wendik30.TXT"), {"用語集の説明書", "", "二行目"}));
}

void tst_Wendik30::init()
{
    m_ui = std::make_unique<testsupport::FakeUiServices>();
    m_window = std::make_unique<KORVANMAIN>(common::DataFolder(m_dir.path()));
    m_window->show();
}

void tst_Wendik30::cleanup()
{
    m_window.reset();
    m_ui.reset();
    // Every window of the test went with it.
    QVERIFY2(testsupport::windowsLeft().isEmpty(), qPrintable(testsupport::windowsLeft().join(u',')));
}

void tst_Wendik30::search(const char *box, const QString &term)
{
    testsupport::enterText(child<QLineEdit>(box), term);
}

void tst_Wendik30::click(QListWidget *list, int row)
{
    testsupport::clickRow(list, row);
}

void tst_Wendik30::startsOnTitlePicture()
{
    QVERIFY(m_window->isStarted());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Halvenn教用語集"));
    QVERIFY(!child<QWidget>("Picture1")->isHidden());
    QCOMPARE(child<QLabel>("Label1")->text(), QStringLiteral("Halvenn 教 用 語 集　 Ver.  3.0"));
    for (const char *name : {"List1", "List2", "List3", "Label2", "Text1", "Text3", "Text4", "Image2"})
        QVERIFY2(child<QWidget>(name)->isHidden(), name);
    QVERIFY(!child<QAction>("return1")->isEnabled());
}

void tst_Wendik30::missingGlossaryEndsTheProgram()
{
    QTemporaryDir empty;
    KORVANMAIN window{common::DataFolder(empty.path())};
    QVERIFY(!window.isStarted());
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages[0].text, QStringLiteral("辞書ファイル(wendik.jtn)がありません"));
    // Unlike jiten opened through a host, the application ends the program when the glossary is
    // missing.
    QCOMPARE(m_ui->programEnds, 1);
}

void tst_Wendik30::bodyTermOnlyFoundByFullText()
{
    trigger("honbun1");
    QVERIFY(m_window->fullTextMode());
    QVERIFY(!child<QWidget>("Text3")->isHidden());
    QVERIFY(child<QWidget>("Text4")->isHidden());
    // Full text searches bodies, so 説明 hits 天光 and 北野村; the same word in the term box matches no
    // head, warns, leaves the list empty and leaves full-text mode.
    search("Text3", "説明");
    QCOMPARE(child<QListWidget>("List1")->count(), 2);
    QVERIFY(m_ui->messages.isEmpty());

    trigger("SERCH");
    search("Text4", "説明");
    QVERIFY(!m_window->fullTextMode());
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages[0].text, QStringLiteral("該当するものがありません"));
    QCOMPARE(child<QListWidget>("List1")->count(), 0);
}

void tst_Wendik30::termAcrossBodyLines()
{
    trigger("honbun1");
    search("Text3", "行末行頭");
    QCOMPARE(child<QListWidget>("List1")->count(), 1);
    click(child<QListWidget>("List1"), 0);
    // The hit spans a line break, so nothing in Text1 is selected, yet the related list and the
    // term box still follow the entry, the box taking its head with a trailing blank.
    QCOMPARE(selection(), QString());
    QCOMPARE(child<QListWidget>("List2")->item(0)->text(), QStringLiteral("→北野村"));
    QCOMPARE(child<QLineEdit>("Text4")->text(), QStringLiteral("天光 "));
}

void tst_Wendik30::firstOccurrenceSelected()
{
    trigger("honbun1");
    search("Text3", " 説明 ");
    QCOMPARE(child<QListWidget>("List1")->count(), 0); // blanks are part of the term
    m_ui->messages.clear();
    search("Text3", "説明");
    // Row 1 is 北野村; the selection starts at the first 説明 in the shown text.
    click(child<QListWidget>("List1"), 1);
    QCOMPARE(selection(), QStringLiteral("説明"));
    auto *text = child<QPlainTextEdit>("Text1");
    QCOMPARE(text->textCursor().selectionStart(), text->toPlainText().indexOf(QStringLiteral("説明")));
    // Focus can be checked only while the window is active.
    QVERIFY(text->hasFocus() || QApplication::focusWidget() == text || !m_window->isActiveWindow());
}

void tst_Wendik30::relatedTermAfterFullText()
{
    trigger("honbun1");
    search("Text3", "行末行頭");
    // A related term switches to the term box, but the window stays in full-text mode, so hit 0
    // then gets 北野村 selected in the text.
    click(child<QListWidget>("List2"), 0);
    QVERIFY(!child<QWidget>("Text4")->isHidden());
    QVERIFY(child<QWidget>("Text3")->isHidden());
    QCOMPARE(child<QLineEdit>("Text4")->text(), QStringLiteral("北野村"));
    QVERIFY(m_window->fullTextMode());
    click(child<QListWidget>("List1"), 0);
    QCOMPARE(selection(), QStringLiteral("北野村"));
}

void tst_Wendik30::sameLinkTwiceSearchesTwice()
{
    // 光明 → 天光, 光明 again, → 天光 again: the link searches each time.
    trigger("SERCH");
    for (int round = 0; round < 2; ++round) {
        search("Text4", "光明");
        QCOMPARE(child<QListWidget>("List2")->item(0)->text(), QStringLiteral("→天光"));
        click(child<QListWidget>("List2"), 0);
        QCOMPARE(child<QLineEdit>("Text4")->text(), QStringLiteral("天光"));
        QVERIFY2(child<QListWidget>("List1")->item(0)->text().startsWith(QStringLiteral("天光")),
                 qPrintable(QString::number(round)));
    }
}

void tst_Wendik30::readFailureTakesTheLinksAway()
{
    trigger("SERCH");
    search("Text4", "光明");
    QCOMPARE(child<QListWidget>("List2")->item(0)->text(), QStringLiteral("→天光"));
    // The file is cut inside an entry while the program runs.
    QFile file(m_dir.filePath("wendik.jtn"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(whole.left(whole.indexOf("*end") - 10));
    file.close();
    // This search reads the cut file; the file is restored before the checks so that a failed
    // check still leaves it whole for later tests.
    search("Text4", "北野村");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(whole);
    file.close();
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("辞書読み込みに失敗しました"));
    // No related term is left that would do nothing when chosen.
    QListWidget *related = child<QListWidget>("List2");
    for (int row = 0; row < related->count(); ++row)
        QVERIFY2(related->item(row)->text().isEmpty(), qPrintable(related->item(row)->text()));
}

void tst_Wendik30::categoryItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("heads");
    // yogoichiran lists the Y heads in file order and yogoichiran2 the G head; every category
    // action also leaves full-text mode.
    QTest::newRow("用語１") << "yogoichiran" << QStringList{"光明", "丙1", "丙2", "丙3"};
    QTest::newRow("用語２") << "yogoichiran2" << QStringList{"天光"};
    QTest::newRow("登場人名") << "jinmei" << QStringList{"高瀬伊三郎"};
    QTest::newRow("その他人名") << "jinmei2" << QStringList{"松尾さと"};
    QTest::newRow("教会") << "kyokai" << QStringList{"東山教会"};
    QTest::newRow("講社") << "kousya" << QStringList{"東山講"};
    QTest::newRow("地名") << "chimei" << QStringList{"北野村"};
}

void tst_Wendik30::categoryItems()
{
    QFETCH(QString, item);
    QFETCH(QStringList, heads);
    trigger("honbun1");
    child<QAction>(qPrintable(item))->trigger();
    QVERIFY(!m_window->fullTextMode());
    auto *list = child<QListWidget>("List1");
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text().section(' ', 0, 0);
    QCOMPARE(shown, heads);
    QVERIFY(!child<QWidget>("Text4")->isHidden());
    QVERIFY(child<QWidget>("Text3")->isHidden());
    QCOMPARE(child<QLabel>("Label2")->text(), QStringLiteral("Halvenn教用語辞書"));
}

void tst_Wendik30::fewHitsHeight()
{
    trigger("SERCH");
    search("Text4", "丙");
    // Three hits and two hits both give 1100 twips.
    QCOMPARE(m_window->splitter()->upperHeight(), 1100);
    search("Text4", "光");
    QCOMPARE(m_window->splitter()->upperHeight(), 1100);
}

void tst_Wendik30::manualToggle()
{
    trigger("SERCH");
    search("Text4", "光");
    // The manual replaces the title picture and the hits; a second toggle brings back the picture,
    // not the hits.
    trigger("MANYUAL");
    QVERIFY(m_window->manualShown());
    auto *manual = child<QListWidget>("List3");
    QVERIFY(!manual->isHidden());
    QCOMPARE(manual->count(), 3);
    QVERIFY(child<QWidget>("List1")->isHidden());
    QVERIFY(child<QWidget>("Picture1")->isHidden());
    QVERIFY(!child<QAction>("return1")->isEnabled());
    trigger("MANYUAL");
    QVERIFY(!m_window->manualShown());
    QVERIFY(manual->isHidden());
    QVERIFY(!child<QWidget>("Picture1")->isHidden());
    QVERIFY(child<QWidget>("List1")->isHidden());
    // Every list view shows its title label again, without a click first.
    for (const char *view : {"SERCH", "honbun1", "chimei"}) {
        trigger(view);
        QVERIFY2(!child<QLabel>("Label2")->isHidden(), view);
        QCOMPARE(child<QLabel>("Label2")->text(), QStringLiteral("Halvenn教用語辞書"));
    }
}

void tst_Wendik30::capacity_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("found");
    // 5001 entries are all listed; 5002 give the too-many warning and no rows.
    QTest::newRow("5001") << 5001 << true;
    QTest::newRow("5002") << 5002 << false;
}

void tst_Wendik30::capacity()
{
    QFETCH(int, entries);
    QFETCH(bool, found);
    QTemporaryDir dir;
    QStringList file{"辞書"};
    // Every head contains 語, so every entry is a hit.
    for (int i = 0; i < entries; ++i)
        file += entry("Y", QStringLiteral("語%1").arg(i), "ご");
    file += "*end";
    QVERIFY(testsupport::writeLines(dir.filePath("wendik.jtn"), file));
    KORVANMAIN window{common::DataFolder(dir.path())};
    window.findChild<QAction *>("SERCH")->trigger();
    auto *box = window.findChild<QLineEdit *>("Text4");
    box->setText("語");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(window.findChild<QListWidget *>("List1")->count(), found ? entries : 0);
    QCOMPARE(m_ui->messages.isEmpty(), found);
    if (!found)
        QCOMPARE(m_ui->messages[0].text, QStringLiteral("該当件数が多すぎます"));
}

void tst_Wendik30::titleStaysWhenAMenuTakesTheFocus_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("titleShown");
    // Focus leaving the title picture for a menu, the menu bar or another window keeps Label2
    // hidden; a mouse click or Tab shows it.
    QTest::newRow("a menu opened") << int(Qt::PopupFocusReason) << false;
    QTest::newRow("the menu bar") << int(Qt::MenuBarFocusReason) << false;
    QTest::newRow("another window") << int(Qt::ActiveWindowFocusReason) << false;
    QTest::newRow("a click elsewhere") << int(Qt::MouseFocusReason) << true;
    QTest::newRow("the tab key") << int(Qt::TabFocusReason) << true;
}

void tst_Wendik30::titleStaysWhenAMenuTakesTheFocus()
{
    QFETCH(int, reason);
    QFETCH(bool, titleShown);
    auto *picture = child<QWidget>("Picture1");
    picture->setFocus();
    // Sent directly so that the focus reason can be chosen.
    QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
    QApplication::sendEvent(picture, &out);
    QCOMPARE(!child<QWidget>("Label2")->isHidden(), titleShown);
}

QTEST_MAIN(tst_Wendik30)
#include "tst_wendik30.moc"
