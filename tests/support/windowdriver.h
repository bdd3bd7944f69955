#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

// What every window test does to the window it drives: find a control or a
// command by its name, trigger a command, ask whether it is enabled. A test
// class derives from it and names its window.
class WindowDriver
{
public:
    virtual ~WindowDriver() = default;

protected:
    virtual QWidget *drivenWindow() const = 0;

    template <class T>
    T *child(const char *name) const
    {
        return findIn<T>(drivenWindow(), name);
    }
    void trigger(const char *name) const;
    bool enabled(const char *name) const;

    template <class T>
    static T *findIn(QWidget *window, const char *name);
};

// The top-level windows still there once pending deletions ran: a test's
// cleanup() expects none (a window that outlives its test is a leak).
QStringList windowsLeft();

} // namespace testsupport

#include <QWidget>

template <class T>
T *testsupport::WindowDriver::findIn(QWidget *window, const char *name)
{
    return window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
}
