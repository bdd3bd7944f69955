#pragma once

#include "commonwidgets/zoomfactor.h"

#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace common {

// Positions and sizes come in twips: 1440 to the inch, kTwipsPerPixel to a
// logical pixel at 96 dpi and 100 % zoom (commonwidgets/zoomfactor); Qt
// scales logical pixels on high-density screens. At the current zoom:
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);

// Twips to pixels at the present zoom; edges are rounded, so that controls
// that touch at 100 % never overlap at another zoom.
QRect twipsRect(int left, int top, int width, int height);
QRect twipsRect(const QRect &twips);

// Places a widget where `where` says (pixels) now, and again after every zoom
// change, for as long as nothing else has placed it since. A placement worked
// out from the screen, the window's size or other controls goes here, so
// that it is worked out again.
void placeBy(QWidget *widget, std::function<QRect()> where);
// A place in twips worked out from the screen's available size in twips.
void placeOnScreen(QWidget *widget, std::function<QRect(QSize screenTwips)> twips);
// A place in twips worked out from the outer size of `window` in twips.
void placeInWindow(QWidget *widget, const QWidget *window, std::function<QRect(QSize outerTwips)> twips);
// A fixed place in twips.
void setGeometryTwips(QWidget *widget, int left, int top, int width, int height);
// Moves a widget whose size comes from elsewhere (its text).
void moveTwips(QWidget *widget, int left, int top);

// Whether a widget is still where placeBy, setGeometryTwips, moveTwips or
// setOuterGeometryTwips last put it (nothing else has placed it since).
bool isStillPlaced(const QWidget *widget);

// What of a widget's geometry its last placing in twips still holds: its
// place and size, its place only (a label sized to its text), or nothing.
enum class TwipsHold { Nothing, Place, PlaceAndSize };
TwipsHold twipsHold(const QWidget *widget);
// Places the widget again as it was last placed, at the present zoom.
void placeAgain(QWidget *widget);

// A window's outer size includes its frame. Qt places menus inside the
// window, so the frame is taken as a fixed border and caption; layouts that
// work from the outer size then match the area below the menu bar.
constexpr int kFrameBorderPixels = 4;
constexpr int kCaptionPixels = 23;
// Place and size are remembered: at a zoom change the window grows from that
// place (unless the user has moved it) and stays on the screen.
void setOuterGeometryTwips(QWidget *window, int left, int top, int width, int height);
QSize outerSizeTwips(const QWidget *window);

// A window that opens maximised. Maximised is only a request to a window
// manager; the window also takes the screen's available area by itself, so
// it fills the screen where no window manager honours the request.
void setMaximized(QWidget *window);

// The primary screen's available area, in twips.
QSize screenSizeTwips();
// A widget's size in twips.
QSize sizeTwips(const QWidget *widget);

} // namespace common
