/*
 * Holds the program's zoom percentage and carries each change through the running application. A
 * single application-wide event filter catches the zoom keys and Ctrl+wheel and passes them to
 * changeZoom. changeZoom limits the request to steps that fit the screen, scales the application
 * font and each widget's point size, places again every widget still where twips placement put it,
 * activates the top-level layouts, and finally runs the functions registered with onZoomChanged.
 * installZoom comes first: it sets the program name under which the chosen zoom is stored and the
 * largest layout extent, and it restores the remembered zoom.
 */
#include "commonwidgets/zoom.h"

#include "commonwidgets/twips.h"
#include "commonwidgets/uiservices.h"
#include "common/usersettings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QSet>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace common {

namespace {

constexpr char kZoomKey[] = "zoom";

QSize g_extentTwips; // the program's largest layout; invalid: no limit
// Stays empty until installZoom; while it is empty, no zoom is stored.
QString g_program;

// What onZoomChanged() was asked to run again, while its context lives.
struct ZoomFollower
{
    // A QPointer turns null when the context is destroyed, which is how followers whose context
    // has gone are recognised and dropped.
    QPointer<QObject> context;
    std::function<void()> place;
};
std::vector<ZoomFollower> &followers()
{
    static std::vector<ZoomFollower> list;
    return list;
}

qreal scaledPoints(qreal points, int from, int to)
{
    // Rounds to six decimals so that a step and its reverse return the same size: 9 pt going
    // 100→125 becomes 11.25, and 11.25 going back becomes 9.
    return std::round(points * to / from * 1e6) / 1e6;
}

void scaleApplicationFont(int from, int to)
{
    QFont font = QApplication::font();
    // A font sized in pixels reports a point size of -1 and is left unchanged.
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(scaledPoints(font.pointSizeF(), from, to));
        QApplication::setFont(font);
    }
}

int stepNear(int percent)
{
    // For ascending steps, this picks the largest step not above percent; a value below every step
    // gives the first step.
    int best = kZoomSteps[0];
    for (int step : kZoomSteps) {
        if (step <= percent)
            best = step;
    }
    return best;
}

int largestStep()
{
    // Without an extent, every step is allowed.
    return g_extentTwips.isValid() ? largestZoomFor(g_extentTwips) : kZoomSteps[std::size(kZoomSteps) - 1];
}

void remember(int percent)
{
    if (!g_program.isEmpty())
        storeUserSetting(g_program, kZoomKey, percent);
}

// Ctrl++ (Ctrl+= without Shift, Ctrl+; on a Japanese keyboard), Ctrl+−,
// Ctrl+0 and Ctrl+wheel, in whichever window has the focus.
class ZoomKeys final : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            return key(static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::Wheel && watched->isWidgetType())
            return wheel(static_cast<QWheelEvent *>(event));
        return false;
    }

private:
    bool key(const QKeyEvent *event)
    {
        // Shift and the keypad flag are ignored, so shifted and keypad forms of the keys also
        // count; any other modifier alongside Ctrl means the key is not a zoom key.
        const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        if (mods != Qt::ControlModifier)
            return false;
        switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
        case Qt::Key_Semicolon:
            step(+1);
            // Returning true consumes the key, so the focused widget does not also receive it.
            return true;
        case Qt::Key_Minus:
            step(-1);
            return true;
        case Qt::Key_0:
            choose(100);
            return true;
        default:
            return false;
        }
    }

    bool wheel(const QWheelEvent *event)
    {
        if ((event->modifiers() & ~Qt::ShiftModifier) != Qt::ControlModifier)
            return false;
        // A notch is 120; finer wheels add up to one.
        m_wheel += event->angleDelta().y();
        while (m_wheel >= 120) {
            m_wheel -= 120;
            step(+1);
        }
        while (m_wheel <= -120) {
            m_wheel += 120;
            step(-1);
        }
        // The event is consumed even below a full notch, so Ctrl+wheel never scrolls the view
        // underneath.
        return true;
    }

    static void step(int direction)
    {
        // stepNear always returns a member of kZoomSteps, so find always hits, and a zoom lying
        // between steps still moves to a neighbouring step.
        const auto *at = std::find(std::begin(kZoomSteps), std::end(kZoomSteps), stepNear(zoomPercent()));
        const auto *next = at + direction;
        // Going past either end of the steps only beeps.
        if (next < std::begin(kZoomSteps) || next >= std::end(kZoomSteps)) {
            ui().beep();
            return;
        }
        choose(*next);
    }

    static void choose(int percent)
    {
        if (percent == zoomPercent())
            return;
        // changeZoom refuses steps larger than what fits the screen; the refusal beeps and nothing
        // is stored.
        if (!changeZoom(percent)) {
            ui().beep();
            return;
        }
        remember(percent);
    }

    int m_wheel = 0;
};

} // namespace

void setZoomPercent(int percent)
{
    // Clamps the value into the range of steps without snapping it to a step.
    percent = std::clamp(percent, kZoomSteps[0], kZoomSteps[std::size(kZoomSteps) - 1]);
    const int from = zoomPercent();
    if (percent == from)
        return;
    setCurrentZoom(ZoomFactor(percent));
    // The application font is scaled only under a QApplication.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        scaleApplicationFont(from, percent);
}

int largestZoomFor(QSize extentTwips)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 100;
    const QSize available = screen->availableGeometry().size();
    int best = kZoomSteps[0];
    for (int step : kZoomSteps) {
        // Converts the extent to pixels at this step; the result is the last step at which both
        // width and height fit the available area.
        const double width = double(extentTwips.width()) * step / (100.0 * kTwipsPerPixel);
        const double height = double(extentTwips.height()) * step / (100.0 * kTwipsPerPixel);
        if (width <= available.width() && height <= available.height())
            best = step;
    }
    return best;
}

namespace {

// Every widget, parents before children.
QWidgetList allWidgetsTopDown()
{
    QWidgetList widgets;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        widgets << top;
        widgets << top->findChildren<QWidget *>();
    }
    return widgets;
}

// Parents before children: a font set on a parent reaches the children that
// take it over, and a child that kept its old size (a style sheet holds on to
// it) is given its own. Labels that were sized to their text are sized again.
void scaleFonts(const QWidgetList &widgets, int from, int to)
{
    QHash<QWidget *, qreal> points;
    QSet<QWidget *> fitted;
    for (QWidget *w : widgets) {
        // Sizes are read for every widget before any is changed, because setting a parent's font
        // changes the size its children inherit.
        points.insert(w, w->font().pointSizeF());
        // A label whose size equals its size hint is taken as sized to its text.
        if (qobject_cast<QLabel *>(w) && w->size() == w->sizeHint())
            fitted.insert(w);
    }
    for (QWidget *w : widgets) {
        const qreal before = points.value(w);
        if (before <= 0)
            continue;
        const qreal wanted = scaledPoints(before, from, to);
        // A child that has already inherited the wanted size from its parent is not given a font
        // of its own.
        if (!qFuzzyCompare(w->font().pointSizeF(), wanted)) {
            QFont font = w->font();
            font.setPointSizeF(wanted);
            w->setFont(font);
        }
    }
    for (QWidget *w : std::as_const(fitted))
        w->adjustSize();
}

void runFollowers()
{
    auto &list = followers();
    list.erase(std::remove_if(list.begin(), list.end(), [](const ZoomFollower &p) { return !p.context; }), list.end());
    const std::vector<ZoomFollower> now = list; // one may open or close windows
    for (const ZoomFollower &p : now) {
        // Checked again, because an earlier callback may have destroyed a later one's context.
        if (p.context)
            p.place();
    }
}

} // namespace

bool changeZoom(int percent)
{
    // The upper limit is the largest step at which the layout extent fits the screen.
    if (percent < kZoomSteps[0] || percent > largestStep())
        return false;
    const int from = zoomPercent();
    if (percent == from)
        return true;
    setZoomPercent(percent);

    const QWidgetList widgets = allWidgetsTopDown();
    QWidgetList toPlace; // decided before anything moves
    for (QWidget *w : widgets) {
        // This is decided before the fonts change, because scaling fonts resizes widgets and would
        // make them look placed by other means.
        if (isStillPlaced(w))
            toPlace << w;
    }
    scaleFonts(widgets, from, percent);
    // Twice: a place worked out from a sibling's (a caption under its
    // picture) is right once the sibling has its own.
    for (int pass = 0; pass < 2; ++pass) {
        for (QWidget *w : std::as_const(toPlace))
            placeAgain(w);
    }
    // Layouts are activated at once so that sizes are settled before the followers run.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (QLayout *layout = w->layout())
            layout->activate();
    }
    runFollowers();
    return true;
}

void onZoomChanged(QObject *context, std::function<void()> place)
{
    // Followers are never removed here; they drop out once their context has been destroyed.
    followers().push_back({context, std::move(place)});
}

void installZoom(const QString &program, QSize extentTwips)
{
    g_program = program;
    g_extentTwips = extentTwips;
    // The zoom defaults to 100 when nothing is stored; a remembered value is snapped down to a
    // step and capped at the largest step that fits.
    const int remembered = userSettings(program).value(kZoomKey, 100).toInt();
    setZoomPercent(std::min(stepNear(remembered), largestStep()));
    // The filter is made only once per process, even if installZoom runs again; being parented to
    // the application, it is deleted along with it.
    static ZoomKeys *keys = nullptr;
    if (!keys) {
        keys = new ZoomKeys;
        keys->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(keys);
    }
}

} // namespace common
