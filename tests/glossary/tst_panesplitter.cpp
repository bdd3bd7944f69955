/*
 * Checks PaneSplitter, which lays out an upper list, a handle and a lower text pane in twips, and
 * moves a bar while the handle is dragged. A drag is a press, any number of moves, then a release;
 * only the release changes upperHeight, and the panes are laid out again from it. The fixture uses
 * a window of 11055 by 8595 twips with a window reference, 2000 twips kept below the lower pane
 * and a start height of (h - 2500) / 2.
 */
#include "glossary/panesplitter.h"

#include "commonwidgets/twips.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

using namespace glossary;

class tst_PaneSplitter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drop_data();
    void drop();
    void moveWithoutButtonDoesNothing();
    void mouseDragThroughTheHandle();
    void screenReference();
};

namespace {

struct Fixture
{
    QWidget window;
    QListWidget *upper = new QListWidget(&window);
    QPlainTextEdit *lower = new QPlainTextEdit(&window);
    QWidget *handle = new QWidget(&window);
    QWidget *bar = new QWidget(&window);
    // The config gives the reference, the twips kept below the lower pane and the start height as
    // a function of the reference height.
    PaneSplitter splitter{&window, upper,
                          lower,   handle,
                          bar,     {PaneSplitter::Reference::Window, 2000, [](int h) { return (h - 2500) / 2; }}};

    Fixture()
    {
        common::setOuterGeometryTwips(&window, 0, 0, 11055, 8595);
        // reset runs after the geometry is set, so the start height comes from 8595: (8595 - 2500)
        // / 2 = 3047.
        splitter.reset();
    }
};

} // namespace

void tst_PaneSplitter::drop_data()
{
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<int>("height");
    const int start = (8595 - 2500) / 2;
    QTest::newRow("click without moving") << QList<int>{} << start;
    // Moves are offsets from the press point and the last one counts: {100, 300} ends 300 twips
    // lower, at 3347.
    QTest::newRow("down by 300") << QList<int>{100, 300} << start + 300;
    QTest::newRow("up by 1000") << QList<int>{-1000} << start - 1000;
    // A drop above the upper pane, or exactly at its top, clamps its height to 1 twip.
    QTest::newRow("above the upper pane") << QList<int>{-5000} << 1;
    QTest::newRow("onto the upper pane's top") << QList<int>{-start} << 1;
    // A drop that would leave the lower pane under 2 twips is ignored and the height stays 3047; a
    // move of 2786 gives 5833 and a lower pane of 8595 - 6593 - 2000 = 2, which is kept.
    QTest::newRow("lower pane would vanish") << QList<int>{9000} << start;
    // H - (700 + h + 60) - 2000 must stay above 1.
    QTest::newRow("lower pane keeps 2 twips") << QList<int>{8595 - 2760 - 2 - start} << 8595 - 2762;
    QTest::newRow("lower pane keeps 1 twip") << QList<int>{8595 - 2760 - 1 - start} << start;
}

void tst_PaneSplitter::drop()
{
    QFETCH(QList<int>, moves);
    QFETCH(int, height);
    Fixture f;
    QCOMPARE(f.splitter.upperHeight(), (8595 - 2500) / 2);
    f.splitter.press();
    QVERIFY(f.splitter.isDragging());
    // The bar is shown only while dragging and hidden again on release.
    QVERIFY(!f.bar->isHidden());
    for (int y : moves)
        f.splitter.move(y);
    f.splitter.release();
    QVERIFY(!f.splitter.isDragging());
    QVERIFY(f.bar->isHidden());
    QCOMPARE(f.splitter.upperHeight(), height);
    QCOMPARE(f.upper->geometry(), common::twipsRect(360, 700, 11055 - 700, height));
    QCOMPARE(f.handle->geometry(), common::twipsRect(360, 700 + height, 11055 - 700, 60));
    const int lowerTop = 700 + height + 60;
    QCOMPARE(f.lower->geometry(), common::twipsRect(360, lowerTop, 11055 - 700, 8595 - lowerTop - 2000));
}

void tst_PaneSplitter::moveWithoutButtonDoesNothing()
{
    Fixture f;
    const QRect before = f.bar->geometry();
    // A move before any press neither shows nor moves the bar.
    f.splitter.move(500);
    QCOMPARE(f.bar->geometry(), before);
    QVERIFY(f.bar->isHidden());
}

void tst_PaneSplitter::mouseDragThroughTheHandle()
{
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const int start = f.splitter.upperHeight();
    QTest::mousePress(f.handle, Qt::LeftButton, {}, QPoint(5, 1));
    // Sent as a raw event so the left button counts as held during the move.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 21), f.handle->mapToGlobal(QPointF(5, 21)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(f.handle, &move);
    // 21 pixels down counts as 21 * 15 twips; the bar follows at once, and upperHeight changes
    // only on release.
    QCOMPARE(f.splitter.barTop(), 700 + start + 21 * 15);
    QTest::mouseRelease(f.handle, Qt::LeftButton, {}, QPoint(5, 21));
    QCOMPARE(f.splitter.upperHeight(), start + 21 * 15);
    QCOMPARE(f.handle->cursor().shape(), Qt::SizeVerCursor);
}

void tst_PaneSplitter::screenReference()
{
    QWidget window;
    auto *upper = new QListWidget(&window);
    auto *lower = new QPlainTextEdit(&window);
    auto *handle = new QWidget(&window);
    auto *bar = new QWidget(&window);
    window.resize(300, 200);
    PaneSplitter splitter(&window, upper, lower, handle, bar,
                          {PaneSplitter::Reference::Screen, 1100, [](int h) { return (h - 700) / 2; }});
    const QSize screen = common::screenSizeTwips();
    // A screen reference takes the screen size in twips, not the 300 by 200 window, and reset
    // applies the formula to that height.
    QCOMPARE(splitter.referenceSize(), screen);
    splitter.reset();
    QCOMPARE(splitter.upperHeight(), (screen.height() - 700) / 2);
}

QTEST_MAIN(tst_PaneSplitter)
#include "tst_panesplitter.moc"
