/*
 * Keeps a process-wide list of paths to delete when exit() runs. On Unix it also turns termination
 * signals into a normal quit of the Qt event loop, through a socket pair used as a self-pipe. The
 * signal handler only writes one byte; a QSocketNotifier on the other end drains the bytes and
 * calls QCoreApplication::quit(). processGone asks the kernel with kill(pid, 0).
 */
#include "common/ending.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QSocketNotifier>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace common {

namespace {

struct AtExit
{
    QMutex mutex;
    QStringList paths;
};

AtExit &atExit()
{
    // Made on first use, which registers the atexit handler before any path is added. The object
    // is never deleted, so the handler can still lock it at exit.
    static AtExit *registry = [] {
        std::atexit([] {
            AtExit &r = atExit();
            QMutexLocker lock(&r.mutex);
            for (const QString &path : std::as_const(r.paths))
                QFile::remove(path);
            r.paths.clear();
        });
        return new AtExit; // lives until the handler above has run
    }();
    return *registry;
}

#ifdef Q_OS_UNIX
int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    // write may change errno, so it is restored and the interrupted code sees its own value.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
    errno = saved;
}
#endif

} // namespace

void removeAtExit(const QString &path)
{
    AtExit &r = atExit();
    QMutexLocker lock(&r.mutex);
    // Each path is held once, so a single forgetAtExit takes it off the list.
    if (!r.paths.contains(path))
        r.paths.append(path);
}

void forgetAtExit(const QString &path)
{
    AtExit &r = atExit();
    QMutexLocker lock(&r.mutex);
    r.paths.removeAll(path);
}

#ifdef Q_OS_UNIX

void quitOnTerminationSignals()
{
    // Runs only once: an existing pipe, or the lack of an application object, makes the call do
    // nothing.
    if (g_signalPipe[0] >= 0 || !QCoreApplication::instance())
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalPipe) != 0)
        return;
    // The handler only writes a byte; the event loop does the rest, so an
    // ending never cuts a file being written in half.
    auto *notifier = new QSocketNotifier(qintptr(g_signalPipe[0]), QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, QCoreApplication::instance(), [] {
        char bytes[16];
        // The read end does not block, so the loop stops once every pending byte is read; several
        // signals in a row still give one quit.
        while (::read(g_signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, a system call that the signal interrupts is resumed instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(s, &action, nullptr);
}

bool processGone(qint64 pid)
{
    // A pid of zero or below (kill reads those as process groups), or one that does not fit pid_t,
    // counts as still running.
    if (pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    // Only ESRCH means the process is gone; EPERM, a process that exists but may not be signalled,
    // counts as running.
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

#else

void quitOnTerminationSignals()
{
}

bool processGone(qint64)
{
    return false;
}

#endif

} // namespace common
