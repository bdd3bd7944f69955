/*
 * Tests the shared widget helpers: conversion between twips and pixels at a zoom, the Japanese
 * font substitutions, the manual list, the vertical label, single-instance windows, the busy
 * cursor, the fake UI services, message boxes, maximising, the shared menu font and lists with
 * uniform rows. initTestCase installs the font substitutions first, so each test that takes
 * gothicFont or minchoFont gets the IPA families. Tests that show widgets let the event loop run
 * with processEvents or QTRY before checking, since layout, geometry and deletion happen only as
 * events are handled.
 */
#include "common/cp932.h"
#include "commonwidgets/busycursor.h"
#include "support/fakeuiservices.h"
#include "commonwidgets/fonts.h"
#include "commonwidgets/manuallist.h"
#include "commonwidgets/menus.h"
#include "commonwidgets/qtuiservices.h"
#include "commonwidgets/singlewindow.h"
#include "commonwidgets/twips.h"
#include "commonwidgets/uniformrows.h"
#include "commonwidgets/verticallabel.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace common;

class tst_CommonWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void twips_data();
    void twips();
    void zoomFactor_data();
    void zoomFactor();
    void japaneseFontsAreSubstituted_data();
    void japaneseFontsAreSubstituted();
    void manualKeepsEveryLine();
    void manualMissing();
    void verticalLabelOneCharacterPerRow();
    void showOnceRaisesTheOpenWindow();
    void busyCursorIsReleasedOnce();
    void fakeServicesAnswerAndRecord();
    void messageBoxes_data();
    void messageBoxes();
    void maximisedWithoutWindowManager();
    void menuBarsShareOneFont();
    void uniformRowsScrollAsMeasuredRows_data();
    void uniformRowsScrollAsMeasuredRows();
};

void tst_CommonWidgets::initTestCase()
{
    installFontSubstitutions();
}

void tst_CommonWidgets::twips_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    // At 100 % 15 twips make a pixel (1440 / 96), rounded to nearest: 255 / 15 = 17, 7 / 15 ≈ 0.47
    // gives 0, 8 / 15 ≈ 0.53 gives 1, −150 / 15 = −10.
    QTest::newRow("inch") << 1440 << 96;
    QTest::newRow("label width") << 255 << 17;
    QTest::newRow("rounds") << 7 << 0;
    QTest::newRow("rounds up") << 8 << 1;
    QTest::newRow("negative") << -150 << -10;
}

void tst_CommonWidgets::zoomFactor_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("back"); // the pixels in twips again
    QTest::newRow("100 %, an inch") << 100 << 1440 << 96 << 1440;
    // −8 / 15 ≈ −0.53 rounds to −1, and −1 pixel is −15 twips.
    QTest::newRow("100 %, negative, halves away from 0") << 100 << -8 << -1 << -15;
    QTest::newRow("150 %, an inch") << 150 << 1440 << 144 << 1440;
    // 7 twips at 150 % is 7 × 1.5 / 15 = 0.7, so 1 pixel, and 1 pixel back is 15 / 1.5 = 10 twips:
    // the trip back is not exact.
    QTest::newRow("150 %, rounded up") << 150 << 7 << 1 << 10;
    // 15 twips at 125 % is 1.25 pixels, so 1, and 1 pixel back is 15 / 1.25 = 12 twips.
    QTest::newRow("125 %, a pixel") << 125 << 15 << 1 << 12;
    QTest::newRow("200 %, negative") << 200 << -150 << -20 << -150;
}

void tst_CommonWidgets::zoomFactor()
{
    QFETCH(int, percent);
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QFETCH(int, back);
    const ZoomFactor zoom(percent);
    QCOMPARE(zoom.pixels(twips), pixels);
    QCOMPARE(zoom.twips(pixels), back);
    // Points scale by the percentage: 9 points at 150 % are 13.5.
    QCOMPARE(zoom.points(9), 9 * percent / 100.0);
}

void tst_CommonWidgets::twips()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPixels(twips), pixels);
    QWidget w;
    // 150, 300, 1500, 3000 twips are 10, 20, 100, 200 pixels, and sizeTwips gives the size back in
    // twips.
    setGeometryTwips(&w, 150, 300, 1500, 3000);
    QCOMPARE(w.geometry(), QRect(10, 20, 100, 200));
    QCOMPARE(sizeTwips(&w), QSize(1500, 3000));
}

void tst_CommonWidgets::japaneseFontsAreSubstituted_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("family");
    QTest::newRow("gothic") << gothicFont(12) << QStringLiteral("IPAGothic");
    QTest::newRow("mincho") << minchoFont(12) << QStringLiteral("IPAMincho");
}

void tst_CommonWidgets::japaneseFontsAreSubstituted()
{
    QFETCH(QFont, font);
    QFETCH(QString, family);
    // QFontInfo names the family actually matched, so this fails if the substitution did not reach
    // an installed font.
    QCOMPARE(QFontInfo(font).family(), family);
    // Half-width characters are exactly half as wide: columns line up.
    const QFontMetrics fm(font);
    QCOMPARE(fm.horizontalAdvance(QStringLiteral("ab")), fm.horizontalAdvance(QStringLiteral("あ")));
}

void tst_CommonWidgets::manualKeepsEveryLine()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("m.TXT")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\x8E\xAB\x8F\x91\r\n\r\n  x\r\n");
    file.close();
    QListWidget list;
    list.addItem(QStringLiteral("old"));
    // The old item is cleared: only the file's three lines remain, the empty and the blank-led one
    // as they are.
    QVERIFY(loadManual(&list, file.fileName()));
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.item(0)->text(), QStringLiteral("辞書"));
    QCOMPARE(list.item(1)->text(), QString());
    QCOMPARE(list.item(2)->text(), QStringLiteral("  x"));
}

void tst_CommonWidgets::manualMissing()
{
    QListWidget list;
    list.addItem(QStringLiteral("old"));
    QVERIFY(!loadManual(&list, QStringLiteral("/nonexistent/manual.TXT")));
    // A missing file still clears the list.
    QCOMPARE(list.count(), 0);
}

void tst_CommonWidgets::verticalLabelOneCharacterPerRow()
{
    QCOMPARE(VerticalLabel::characters(QStringLiteral("第\u3000一")),
             (QStringList{QStringLiteral("第"), QStringLiteral("\u3000"), QStringLiteral("一")}));
    // A character outside the BMP, a surrogate pair in QString, is one row, so three characters
    // give three rows.
    QCOMPARE(VerticalLabel::characters(QStringLiteral("a\U00020BB7b")).size(), 3);

    VerticalLabel label(QStringLiteral("一二"));
    label.setFont(minchoFont(12));
    const QSize two = label.sizeHint();
    label.setText(QStringLiteral("一二三四"));
    // Height grows with the number of rows while the width stays one column.
    QCOMPARE(label.sizeHint().height(), two.height() * 2);
    QCOMPARE(label.sizeHint().width(), two.width());
    QVERIFY(two.height() > two.width());
    label.resize(label.sizeHint());
    // The label must paint into a non-null pixmap at its own size.
    QVERIFY(!label.grab().isNull());
    // Half-width characters take half a row: a part heading of the page
    // viewer ("第 十七 号" in a label of 975 twips) shows whole.
    label.setFont(gothicFont(9.75));
    label.setText(QStringLiteral("第 十七 号"));
    // Six characters, two of them half-width blanks of half a row: 4 + 2 × 0.5 = 5 rows.
    QCOMPARE(label.sizeHint().height(), qCeil(label.rowPitch() * 5));
    QVERIFY(label.rowHeight(QStringLiteral(" ")) < label.rowPitch());
    // 975 twips is 65 pixels at 100 %.
    QVERIFY(label.sizeHint().height() <= twipsToPixels(975));
    // Latin letters and digits stand upright in full rows: "Tavlen" of the
    // section viewer (2655 twips) is six rows, none overlapping.
    for (const QString &c : {QStringLiteral("T"), QStringLiteral("l"), QStringLiteral("7")})
        QCOMPARE(label.rowHeight(c), label.rowPitch());
    label.setText(QStringLiteral("Tavlen"));
    QCOMPARE(label.sizeHint().height(), qCeil(label.rowPitch() * 6));
    // 2655 twips is 177 pixels.
    QVERIFY(label.sizeHint().height() <= twipsToPixels(2655));
}

void tst_CommonWidgets::showOnceRaisesTheOpenWindow()
{
    QPointer<QWidget> window;
    int created = 0;
    const auto make = [&] {
        ++created;
        return new QWidget;
    };
    // The first call builds the window through make; the second finds it through the QPointer and
    // builds nothing.
    QWidget *first = showOnce(window, make);
    QWidget *second = showOnce(window, make);
    QCOMPARE(created, 1);
    QCOMPARE(first, second);
    QVERIFY(first->isVisible());
    first->close();
    // The closed window ends deleted later in the event loop, so the check waits until the
    // QPointer is null.
    QTRY_VERIFY(window.isNull());
    showOnce(window, make);
    QCOMPARE(created, 2);
    // The window has no parent, so the test deletes it.
    delete window;
}

void tst_CommonWidgets::busyCursorIsReleasedOnce()
{
    QVERIFY(!QGuiApplication::overrideCursor());
    {
        BusyCursor busy;
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // release ends the override at once, and leaving the scope afterwards must not pop another
        // one.
        busy.release();
        QVERIFY(!QGuiApplication::overrideCursor());
    }
    QVERIFY(!QGuiApplication::overrideCursor());
}

void tst_CommonWidgets::fakeServicesAnswerAndRecord()
{
    testsupport::FakeUiServices fake;
    // One answer is queued: the first ask gets it, the second an empty string, and both questions
    // are recorded.
    fake.answers = QStringList{QStringLiteral("12")};
    QCOMPARE(ui().ask(nullptr, QStringLiteral("何ページ"), QStringLiteral("ページ入力")), QStringLiteral("12"));
    QCOMPARE(ui().ask(nullptr, QStringLiteral("何号？"), QStringLiteral("号数入力")), QString());
    QCOMPARE(fake.questions.size(), 2);
    QCOMPARE(fake.questions[1].title, QStringLiteral("号数入力"));
    ui().message(nullptr, QStringLiteral("無効です"), QStringLiteral("エラー"), UiServices::Icon::None);
    ui().beep();
    // Clipboard text is kept as given, with its CR LF.
    ui().setClipboardText(QStringLiteral("a\r\nb"));
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QStringLiteral("無効です"));
    QCOMPARE(fake.beeps, 1);
    QCOMPARE(fake.clipboard, QStringLiteral("a\r\nb"));
}

void tst_CommonWidgets::messageBoxes_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("parentShown");
    QTest::addColumn<QString>("shownTitle");
    // An empty title is shown as a single blank.
    QTest::newRow("empty title") << QString() << true << " ";
    QTest::newRow("title") << "検索" << true << "検索";
    QTest::newRow("hidden parent") << "エラー" << false << "エラー";
    QTest::newRow("long title") << "ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました" << true << "ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました";
}

void tst_CommonWidgets::messageBoxes()
{
    QFETCH(QString, title);
    QFETCH(bool, parentShown);
    QFETCH(QString, shownTitle);
    QMainWindow parent;
    parent.resize(300, 200);
    if (parentShown)
        parent.show();
    const auto box = messageBox(&parent, QStringLiteral("検索エラーです"), title, UiServices::Icon::None);
    QCOMPARE(box->windowTitle(), shownTitle);
    // A hidden parent is not used as parent; the box is then centred on the primary screen within
    // 2 pixels.
    QCOMPARE(box->parentWidget(), parentShown ? &parent : nullptr);
    box->show();
    QApplication::processEvents();
    // Wide enough for the whole title, whatever the text.
    QVERIFY(box->width() >= QFontMetrics(QApplication::font()).horizontalAdvance(title) + 100);
    if (!parentShown) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(qAbs(box->frameGeometry().center().x() - screen.center().x()) <= 2);
        QVERIFY(qAbs(box->frameGeometry().center().y() - screen.center().y()) <= 2);
    }
    box->hide();
}

void tst_CommonWidgets::maximisedWithoutWindowManager()
{
    QMainWindow w;
    // Maximising is asked for before show, and the frame must then cover the screen's available
    // area.
    setMaximized(&w);
    w.show();
    QApplication::processEvents();
    QCOMPARE(w.frameGeometry(), QGuiApplication::primaryScreen()->availableGeometry());
    QVERIFY(w.windowState() & Qt::WindowMaximized);
}

void tst_CommonWidgets::menuBarsShareOneFont()
{
    QMainWindow mincho;
    mincho.setFont(minchoFont(13.5));
    addCommand(mincho.menuBar(), "a", QStringLiteral("検索(&S)"));
    QMainWindow gothic;
    gothic.setFont(gothicFont(12));
    addCommand(gothic.menuBar(), "b", QStringLiteral("検索(&S)"));
    // installMenuFont comes after both menus are built and must reach them, despite the two
    // windows' different fonts.
    installMenuFont();
    mincho.show();
    gothic.show();
    QCOMPARE(mincho.menuBar()->font(), gothic.menuBar()->font());
    QCOMPARE(mincho.menuBar()->font(), menuFont());
}

void tst_CommonWidgets::uniformRowsScrollAsMeasuredRows_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("zoomed"); // point size after the rows are in
    const QString wide = QStringLiteral("天暦二年一月六日　松尾はる　普請の伺い　《 宮前町より教会名称の願い 》");
    QTest::newRow("widest first") << QStringList{wide, QStringLiteral("短い"), QStringLiteral("二行目")} << 0;
    QTest::newRow("widest later") << QStringList{QStringLiteral("短い"), QStringLiteral("二行目"), wide} << 0;
    // 20 half-width letters take 20 cells and 15 full-width characters 30, so the later,
    // shorter-looking row is the widest.
    QTest::newRow("half-width longer in letters, narrower")
        << QStringList{QStringLiteral("短い"), QString(20, u'a'), QStringLiteral("全角の文字が十五字ある長い行です")}
        << 0;
    QTest::newRow("half-width kana") << QStringList{QStringLiteral("短い"), QStringLiteral("ﾌｧｲﾙ書出ﾌｧｲﾙ書出ﾌｧｲﾙ書出")}
                                     << 0;
    QTest::newRow("empty first row") << QStringList{QString(), wide} << 0;
    // The font grows to 18 points after the rows are in, so the uniform lists must measure again.
    QTest::newRow("font grows after") << QStringList{QStringLiteral("短い"), wide} << 18;
}

void tst_CommonWidgets::uniformRowsScrollAsMeasuredRows()
{
    // A uniform list must scroll as far sideways, and give every row the same
    // height, as a list that measures each row.
    QFETCH(QStringList, rows);
    QFETCH(int, zoomed);
    QListWidget measured;
    QListWidget uniform;
    for (QListWidget *list : {&measured, &uniform}) {
        list->setFont(gothicFont(12));
        list->resize(120, 200);
    }
    useUniformRows(&uniform);
    measured.addItems(rows);
    // addUniformRows must leave the rows as measured.addItems does, text and height alike.
    addUniformRows(&uniform, rows);
    // Rows made when shown, the widest told from the rows' widths in cells.
    QListView lazy;
    LazyRows model;
    lazy.setModel(&model);
    lazy.setFont(gothicFont(12));
    lazy.resize(120, 200);
    useUniformRows(&lazy);
    QString widest;
    for (const QString &row : rows) {
        // Cells count a full-width character as two; the strict comparison keeps the first of
        // equally wide rows, and the empty start has 0 cells.
        if (cp932::cells(row) > cp932::cells(widest))
            widest = row;
    }
    setWidestRow(&lazy, widest);
    // The lambda holds its own copy of rows, and the model calls it for the text of each row.
    model.setRows(int(rows.size()), [rows](int row) { return rows[row]; });
    for (QAbstractItemView *list : std::initializer_list<QAbstractItemView *>{&measured, &uniform, &lazy}) {
        // A zoom of 0 means the font is left as it is.
        if (zoomed)
            list->setFont(gothicFont(zoomed));
        list->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(&uniform));
    QVERIFY(QTest::qWaitForWindowExposed(&lazy));
    QApplication::processEvents();
    // Widths are measured after layout in the event loop, so the checks wait until the scroll bars
    // have a range.
    QTRY_VERIFY(measured.horizontalScrollBar()->maximum() > 0);
    QTRY_COMPARE(uniform.horizontalScrollBar()->maximum(), measured.horizontalScrollBar()->maximum());
    QTRY_COMPARE(lazy.horizontalScrollBar()->maximum(), measured.horizontalScrollBar()->maximum());
    for (int row = 0; row < rows.size(); ++row) {
        QCOMPARE(uniform.visualItemRect(uniform.item(row)).height(),
                 measured.visualItemRect(measured.item(row)).height());
        QCOMPARE(lazy.visualRect(model.index(row, 0)).height(), measured.visualItemRect(measured.item(row)).height());
    }
    // The last row keeps its text in both the uniform list and the lazy model.
    QCOMPARE(uniform.item(rows.size() - 1)->text(), rows.last());
    QCOMPARE(model.index(int(rows.size()) - 1, 0).data().toString(), rows.last());
}

QTEST_MAIN(tst_CommonWidgets)
#include "tst_commonwidgets.moc"
