/*
 * Converts twip positions and sizes to widget geometry and back at 15 twips per pixel, rounding to
 * the nearest pixel. Outer sizes include a fixed frame: setOuterGeometryTwips takes off the border
 * on both sides and the caption plus bottom border, and outerSizeTwips adds them back.
 */
#include "common/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace common {

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

void setGeometryTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

void setOuterGeometryTwips(QWidget *window, int left, int top, int width, int height)
{
    window->move(twipsToPixels(left), twipsToPixels(top));
    // Example: an outer width of 6000 twips is 400 px, less 8 for two borders, giving 392; a
    // height of 4500 twips is 300 px, less 23 + 4, giving 273.
    window->resize(twipsToPixels(width) - 2 * kFrameBorderPixels,
                   twipsToPixels(height) - kCaptionPixels - kFrameBorderPixels);
}

QSize outerSizeTwips(const QWidget *window)
{
    return QSize(window->width() + 2 * kFrameBorderPixels,
                 window->height() + kCaptionPixels + kFrameBorderPixels)
        * kTwipsPerPixel;
}

QSize screenSizeTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, 1024 by 768 pixels is assumed.
    const QSize size = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    return size * kTwipsPerPixel;
}

QSize sizeTwips(const QWidget *widget)
{
    return widget->size() * kTwipsPerPixel;
}

void setMaximized(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

} // namespace common
