#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace common {

// Positions and sizes come in twips: 1440 to the inch, 15 to a logical pixel
// at 96 dpi; Qt scales logical pixels on high-density screens.
constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

QRect twipsRect(int left, int top, int width, int height);
void setGeometryTwips(QWidget *widget, int left, int top, int width, int height);

// A window's outer size includes its frame. Qt places menus inside the
// window, so the frame is taken as a fixed border and caption; layouts that
// work from the outer size then match the area below the menu bar.
constexpr int kFrameBorderPixels = 4;
constexpr int kCaptionPixels = 23;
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
