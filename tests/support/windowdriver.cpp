/*
 * Implements WindowDriver's action helpers and the leak check that lists the top-level windows
 * still present after a test.
 */
#include "support/windowdriver.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace testsupport {

void WindowDriver::trigger(const char *name) const
{
    // The named action must exist in the driven window.
    child<QAction>(name)->trigger();
}

bool WindowDriver::enabled(const char *name) const
{
    return child<QAction>(name)->isEnabled();
}

QStringList windowsLeft()
{
    // Pending deleteLater() deletions run first, so windows already scheduled for deletion are not
    // reported.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList left;
    for (QWindow *w : QGuiApplication::topLevelWindows())
        left << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return left;
}

} // namespace testsupport
