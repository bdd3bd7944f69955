/*
 * Queues a quit for start-up benchmarks; the zero timer fires once the event loop runs after the
 * window is shown.
 */
#include "commonwidgets/benchhook.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace common {

void quitAfterShowIfAsked(QWidget *window)
{
    if (qEnvironmentVariableIsEmpty("SUITE_QUIT_AFTER_SHOW") || !window)
        return;
    QTimer::singleShot(0, window, [] { QCoreApplication::quit(); });
}

} // namespace common
