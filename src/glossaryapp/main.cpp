/*
 * Ends early with the start-up's exit code when it is done; otherwise runs the glossary window,
 * telling run() whether it started.
 */
#include "glossaryapp/KORVANMAIN.h"
#include "glossaryapp/about.h"
#include "commonwidgets/startup.h"

int main(int argc, char *argv[])
{
    common::ProgramStart start(argc, argv, glossaryapp::about());
    if (start.done())
        return start.exitCode();
    glossaryapp::KORVANMAIN window(start.dataFolder());
    return start.run(&window, window.isStarted());
}
