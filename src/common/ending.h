#pragma once

#include <QString>

namespace common {

// Ends the program as its 終了 command does when it is asked to stop
// (SIGTERM, SIGHUP, SIGINT): the event loop quits, windows and their work
// files go. Call once, after the application object exists.
void quitOnTerminationSignals();

// Files removed however the process ends short of SIGKILL: also when the
// window system's connection breaks and the platform calls exit().
void removeAtExit(const QString &path);
void forgetAtExit(const QString &path);

// Whether the process `pid` of this machine has ended (a running one, or one
// we may not look at, has not).
bool processGone(qint64 pid);

} // namespace common
