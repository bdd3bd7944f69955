#include "twips.h"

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

QSize screenSizeTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    return size * kTwipsPerPixel;
}

QSize sizeTwips(const QWidget *widget)
{
    return widget->size() * kTwipsPerPixel;
}

} // namespace common
