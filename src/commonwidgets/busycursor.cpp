/*
 * Sets the wait cursor for an object's lifetime; release() restores it early, and m_active makes
 * the restore happen once.
 */
#include "commonwidgets/busycursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace common {

BusyCursor::BusyCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor()
{
    release();
}

void BusyCursor::release()
{
    if (m_active) {
        m_active = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

} // namespace common
