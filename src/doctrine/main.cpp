/*
 * Starts the doctrine program and runs its window only when command-line handling has not already
 * finished.
 */
#include "doctrine/KORVANMAIN.h"
#include "doctrine/about.h"
#include "commonwidgets/startup.h"

int main(int argc, char *argv[])
{
    common::ProgramStart start(argc, argv, doctrine::about());
    if (start.done())
        return start.exitCode();
    doctrine::KORVANMAIN window(start.dataFolder());
    return start.run(&window, window.isStarted());
}
