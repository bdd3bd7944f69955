/*
 * A QLabel that emits clicked on a release inside it or on Return, Enter or Space. It takes Tab
 * focus and installs the accessibility factory, so readers present it as a button.
 */
#include "commonwidgets/clicklabel.h"

#include "commonwidgets/accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace common {

ClickLabel::ClickLabel(QWidget *parent)
    : ClickLabel(QString(), parent)
{
}

ClickLabel::ClickLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    installAccessibility();
    setFocusPolicy(Qt::StrongFocus);
}

void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        Q_EMIT clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Pressing inside and releasing outside the label emits nothing.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace common
