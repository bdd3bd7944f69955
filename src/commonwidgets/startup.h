#pragma once

#include "common/datafolder.h"
#include "commonwidgets/benchhook.h"
#include "commonwidgets/datafolderchoice.h"
#include "commonwidgets/keyboard.h"
#include "commonwidgets/placeserver.h"

#include <QApplication>

#include <memory>
#include <optional>

namespace common {

// Everything a program does between making its application object and
// making its first window: ending cleanly on signals, the fonts, Qt's own
// texts in Japanese, the keyboard and screen-reader behaviour of every
// window, the data folder and the zoom. A value is the exit code when the
// program must end now.
std::optional<int> prepareProgram(QApplication &app, const ProgramInfo &program);

// Loads Qt's own Japanese texts (standard buttons, file dialogs). False
// when they are not installed.
bool installJapaneseQtTexts(QApplication &app);

// A program's start and run in the one order every program keeps. main()
// makes one, ends with exitCode() when done(), makes its main window and
// returns run(&window):
//
//     common::ProgramStart start(argc, argv, doctrine::about());
//     if (start.done())
//         return start.exitCode();
//     doctrine::KORVANMAIN window(start.dataFolder());
//     return start.run(&window, window.isStarted());
//
// Declared before the window, it ends after it, and the application with it.
class ProgramStart
{
public:
    // Answers --help and --version, refuses a bad command line, makes the
    // application, prepares it (prepareProgram()) and hands the command
    // line's place to a copy already running on the data folder.
    ProgramStart(int &argc, char *argv[], ProgramInfo info);
    ProgramStart(const ProgramStart &) = delete;
    ProgramStart &operator=(const ProgramStart &) = delete;

    bool done() const { return m_exit.has_value(); }
    int exitCode() const { return m_exit.value_or(0); }
    // The folder chosen for the program's data (valid unless done()).
    const DataFolder &dataFolder() const { return *m_folder; }

    // Marks `window` as the main window and, when `started`, shows it, serves
    // the places on the command line and those later starts hand over (a
    // window with showPlace()), and runs the event loop. The exit code.
    template <class Window>
    int run(Window *window, bool started = true)
    {
        markMainWindow(window);
        if (!started)
            return 0;
        window->show();
        if constexpr (requires(const Place &place) { window->showPlace(place); })
            servePlaces(m_info, m_folder->path(), window);
        quitAfterShowIfAsked(window);
        return m_app->exec();
    }

private:
    ProgramInfo m_info;
    std::unique_ptr<QApplication> m_app;
    std::optional<int> m_exit;
    std::optional<DataFolder> m_folder;
};

} // namespace common
