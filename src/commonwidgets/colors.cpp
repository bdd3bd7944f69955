/*
 * Gives the base, window and button roles one background colour and their text roles one text
 * colour, then turns on auto fill so the background is painted.
 */
#include "commonwidgets/colors.h"

#include <QWidget>

namespace common {

void setColors(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette p = widget->palette();
    for (auto role : {QPalette::Base, QPalette::Window, QPalette::Button})
        p.setColor(role, background);
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(role, text);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

} // namespace common
