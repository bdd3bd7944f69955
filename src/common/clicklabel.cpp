/*
 * Emits clicked on a release inside the label's rectangle, then passes the event to QLabel.
 */
#include "common/clicklabel.h"

#include <QMouseEvent>

namespace common {

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace common
