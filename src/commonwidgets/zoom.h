#pragma once

#include "commonwidgets/zoomfactor.h"

#include <QSize>
#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace common {

// Larger text for readers: every twips length and every font of a program's
// windows is multiplied by the zoom, in steps from 100 % to 200 %.
inline constexpr int kZoomSteps[] = {100, 125, 150, 175, 200};

// The zoom for windows made from now on (and the application's font); open
// windows keep their layout. For start-up and tests.
void setZoomPercent(int percent);

// The largest step at which a layout of `extentTwips` (at 100 %) still fits
// the primary screen's available area.
int largestZoomFor(QSize extentTwips);

// Lays every open window out again at `percent`: fonts, the geometry given in
// twips, then each window's own placement (onZoomChanged). A step larger than
// the program's screen allows is not taken (false).
bool changeZoom(int percent);

// Runs `place` after every zoom change for as long as `context` lives: for
// placements worked out from the screen, the window's size or other controls.
void onZoomChanged(QObject *context, std::function<void()> place);

// The running program's zoom: the step remembered for this user and program
// (as far as the screen holds `extentTwips`, the largest layout of the
// program), kept again on every change; Ctrl++ (or Ctrl+=), Ctrl+−, Ctrl+0 and
// Ctrl+wheel change it in every window. Call after installFontSubstitutions()
// and before the first window is made.
void installZoom(const QString &program, QSize extentTwips);

} // namespace common
