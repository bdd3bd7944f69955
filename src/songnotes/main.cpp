/*
 * Runs the song reader: sets up the common program start, builds the shared Program and the first
 * window, and runs only if start-up worked.
 */
#include "songnotes/VRDMAIN.h"
#include "songnotes/about.h"
#include "songnotes/program.h"
#include "commonwidgets/startup.h"
#include "commonwidgets/twips.h"

int main(int argc, char *argv[])
{
    common::ProgramStart start(argc, argv, songnotes::about());
    if (start.done())
        return start.exitCode();
    songnotes::Program program(start.dataFolder());
    songnotes::VRDMAIN window(program);
    common::setMaximized(&window);
    return start.run(&window, window.isStarted());
}
