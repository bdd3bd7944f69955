/*
 * Converts twips to pixels at the current zoom and remembers how each widget was placed, so that a
 * zoom change can place it again. For an ordinary widget, a Placement child object holds a
 * function that yields the target rectangle, along with the geometry that applying it produced.
 * For a top-level window, dynamic properties hold the outer rectangle in twips and the pixel
 * rectangle it produced. isStillPlaced compares the present geometry with that record, so
 * placeAgain leaves alone any widget that was moved or resized by other means in the meantime.
 */
#include "commonwidgets/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace common {

namespace {

// How a widget was placed, and where that put it: a widget found elsewhere
// was placed since by other means.
class Placement final : public QObject
{
public:
    // Because it is parented to the widget, the record is deleted along with the widget, and
    // Placement::of can find it again.
    explicit Placement(QWidget *widget)
        : QObject(widget)
    {
        setObjectName(QString::fromLatin1(kName));
    }
    static Placement *of(QWidget *widget)
    {
        // Only direct children with this name count, so a nested child widget's own Placement is
        // never taken for this widget's.
        return widget->findChild<Placement *>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
    }
    static constexpr char kName[] = "suite_twips_placement";

    // Called again on every apply, so a place derived from the screen, a window or other widgets
    // is worked out afresh at the present zoom.
    std::function<QRect()> where;
    bool moveOnly = false;
    // The geometry the widget actually got, which can differ from where() when size limits clip
    // it; isStillPlaced compares against this value.
    QRect applied;
};

void apply(QWidget *widget, Placement *p)
{
    const QRect r = p->where();
    if (p->moveOnly)
        widget->move(r.topLeft());
    else
        widget->setGeometry(r);
    p->applied = widget->geometry();
}

void place(QWidget *widget, std::function<QRect()> where, bool moveOnly)
{
    // A widget placed twice reuses its single Placement, so the latest placing replaces the
    // earlier one.
    Placement *p = Placement::of(widget);
    if (!p)
        p = new Placement(widget);
    p->where = std::move(where);
    p->moveOnly = moveOnly;
    apply(widget, p);
}

constexpr char kTwipsOuter[] = "_twipsOuter";
constexpr char kPixelOuter[] = "_pixelOuter";

// A window made larger by the zoom is kept on the screen; at 100 % it stays
// where it was put.
void keepOnScreen(QWidget *window, QSize inner)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (currentZoom().isOne() || !screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize outer = inner + QSize(2 * kFrameBorderPixels, kCaptionPixels + kFrameBorderPixels);
    // Clamps the left edge so that the outer frame fits. With 1920 px available and an outer width
    // of 1000, a window at x 1500 moves to 920; a window wider than the screen goes to the left
    // edge.
    const int x = qMax(available.left(), qMin(window->x(), available.right() + 1 - outer.width()));
    const int y = qMax(available.top(), qMin(window->y(), available.bottom() + 1 - outer.height()));
    if (QPoint(x, y) != window->pos())
        window->move(x, y);
}

QSize innerSizeFor(int width, int height)
{
    // Takes off the assumed frame: an outer size of 600×400 px gives an inner size of 592×373.
    return QSize(twipsToPixels(width) - 2 * kFrameBorderPixels,
                 twipsToPixels(height) - kCaptionPixels - kFrameBorderPixels);
}

} // namespace

int twipsToPixels(int twips)
{
    return currentZoom().pixels(twips);
}

int pixelsToTwips(int pixels)
{
    return currentZoom().twips(pixels);
}

QRect twipsRect(const QRect &twips)
{
    return twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

QRect twipsRect(int left, int top, int width, int height)
{
    if (currentZoom().isOne())
        return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
    // Edges rounded, not sizes: controls that touch at 100 % touch at every
    // zoom instead of overlapping by a pixel.
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
    return QRect(x, y, twipsToPixels(left + width) - x, twipsToPixels(top + height) - y);
}

void placeBy(QWidget *widget, std::function<QRect()> where)
{
    place(widget, std::move(where), false);
}

void placeOnScreen(QWidget *widget, std::function<QRect(QSize)> twips)
{
    place(
        widget, [twips = std::move(twips)] { return twipsRect(twips(screenSizeTwips())); }, false);
}

void placeInWindow(QWidget *widget, const QWidget *window, std::function<QRect(QSize)> twips)
{
    place(
        widget, [window, twips = std::move(twips)] { return twipsRect(twips(outerSizeTwips(window))); }, false);
}

void setGeometryTwips(QWidget *widget, int left, int top, int width, int height)
{
    const QRect twips(left, top, width, height);
    place(
        widget, [twips] { return twipsRect(twips); }, false);
}

void moveTwips(QWidget *widget, int left, int top)
{
    // The size is left at zero and ignored, because moveOnly applies only the top-left corner.
    place(
        widget, [left, top] { return QRect(twipsToPixels(left), twipsToPixels(top), 0, 0); }, true);
}

void setOuterGeometryTwips(QWidget *window, int left, int top, int width, int height)
{
    // Windows get no Placement; their record is kept in properties instead, and placeAgain handles
    // them separately.
    window->move(twipsToPixels(left), twipsToPixels(top));
    window->resize(innerSizeFor(width, height));
    keepOnScreen(window, window->size());
    window->setProperty(kTwipsOuter, QRect(left, top, width, height));
    // Records the pixel rectangle after any keeping on screen, so that a later check can tell
    // whether the user has since moved or resized the window.
    window->setProperty(kPixelOuter, QRect(window->pos(), window->size()));
}

bool isStillPlaced(const QWidget *widget)
{
    if (const Placement *p = Placement::of(const_cast<QWidget *>(widget))) {
        // A move-only widget counts as still placed while its top-left corner is unchanged,
        // whatever size its text has since given it.
        if (p->moveOnly ? widget->pos() == p->applied.topLeft() : widget->geometry() == p->applied)
            return true;
    }
    // A window counts as placed while it keeps its last size and is neither maximised nor
    // full-screen; a changed position is allowed.
    return widget->property(kTwipsOuter).isValid() && widget->size() == widget->property(kPixelOuter).toRect().size()
        && !(widget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

TwipsHold twipsHold(const QWidget *widget)
{
    if (!isStillPlaced(widget))
        return TwipsHold::Nothing;
    const Placement *p = Placement::of(const_cast<QWidget *>(widget));
    // A window placed through properties has no Placement and therefore counts as PlaceAndSize.
    return p && p->moveOnly ? TwipsHold::Place : TwipsHold::PlaceAndSize;
}

void placeAgain(QWidget *widget)
{
    // A widget can carry both records, and each one is applied.
    if (Placement *p = Placement::of(widget))
        apply(widget, p);
    const QVariant outer = widget->property(kTwipsOuter);
    if (outer.isValid() && !(widget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        const QRect t = outer.toRect();
        // A window the user has not moved grows from its own place.
        if (widget->pos() == widget->property(kPixelOuter).toRect().topLeft())
            widget->move(twipsToPixels(t.x()), twipsToPixels(t.y()));
        const QSize size = innerSizeFor(t.width(), t.height());
        // A fixed-size window (minimum equal to maximum) would clip a plain resize to its old
        // limits, so it gets the new fixed size instead.
        if (widget->minimumSize() == widget->maximumSize())
            widget->setFixedSize(size);
        else
            widget->resize(size);
        keepOnScreen(widget, size);
        // Records the new pixel rectangle so that the next zoom change can again tell whether the
        // user has moved the window.
        widget->setProperty(kPixelOuter, QRect(widget->pos(), widget->size()));
    }
}

QSize outerSizeTwips(const QWidget *window)
{
    // The inverse of innerSizeFor: an inner size of 592×373 px gives back the twips of an outer
    // 600×400.
    return QSize(pixelsToTwips(window->width() + 2 * kFrameBorderPixels),
                 pixelsToTwips(window->height() + kCaptionPixels + kFrameBorderPixels));
}

QSize screenSizeTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no screen available, a 1024×768 area is assumed.
    const QSize size = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    return QSize(pixelsToTwips(size.width()), pixelsToTwips(size.height()));
}

QSize sizeTwips(const QWidget *widget)
{
    return QSize(pixelsToTwips(widget->width()), pixelsToTwips(widget->height()));
}

void setMaximized(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

} // namespace common
