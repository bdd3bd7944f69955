/*
 * Starts the biography program, returning at once when ProgramStart is done, and otherwise runs
 * the main window on the data folder.
 */
#include "biography/KORVANMAIN.h"
#include "biography/about.h"
#include "commonwidgets/startup.h"

int main(int argc, char *argv[])
{
    common::ProgramStart start(argc, argv, biography::about());
    if (start.done())
        return start.exitCode();
    biography::KORVANMAIN window(start.dataFolder());
    return start.run(&window, window.isStarted());
}
