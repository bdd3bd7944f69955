#pragma once

#include <QColor>

class QWidget;

namespace common {

// Background and text colour of a control, as the window designs give them.
void setColors(QWidget *widget, const QColor &background, const QColor &text = Qt::black);

} // namespace common
