#pragma once

#include "commonwidgets/datafolderchoice.h"

#include <QCoreApplication>

#include <functional>

class QWidget;

namespace common {

// Where the copy of `program` running for this user on `folder` takes the
// places later starts hand over: a local socket in the user's own runtime
// folder (no other user can reach it).
QString placeServerName(const QString &program, const QString &folder);

// Gives `place` to the copy of `program` already running on the data folder
// `folder`. True when that copy took it: this start then ends.
bool handPlaceToRunningCopy(const ProgramInfo &program, const QString &folder, const Place &place);

// Takes the places later starts of `program` on `folder` hand over, for as
// long as `window` lives: the window comes to the front, then `show` shows
// each.
void acceptPlaces(const ProgramInfo &program, const QString &folder, QWidget *window,
                  std::function<void(const Place &)> show);

// The place on this start's command line, given to a copy already running on
// the data folder: true when it took it (this start then ends, 0).
inline bool handOverCommandLinePlace(const ProgramInfo &program, const QString &folder)
{
    const Place place = placeOnCommandLine(QCoreApplication::arguments(), program);
    return !place.isEmpty() && handPlaceToRunningCopy(program, folder, place);
}

// Shows the command line's place in `window` (shown already) and the places
// later starts hand over: Window::showPlace(const Place &).
template <class Window>
void servePlaces(const ProgramInfo &program, const QString &folder, Window *window)
{
    acceptPlaces(program, folder, window, [window](const Place &place) { window->showPlace(place); });
    const Place place = placeOnCommandLine(QCoreApplication::arguments(), program);
    if (!place.isEmpty())
        window->showPlace(place);
}

} // namespace common
