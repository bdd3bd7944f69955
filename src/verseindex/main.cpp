/*
 * Starts the program: ProgramStart reads the command line and may end at once with its exit code;
 * otherwise a Program on the chosen data folder drives the maximized main window.
 */
#include "verseindex/VRDMAIN.h"
#include "verseindex/about.h"
#include "verseindex/program.h"
#include "commonwidgets/startup.h"
#include "commonwidgets/twips.h"

int main(int argc, char *argv[])
{
    common::ProgramStart start(argc, argv, verseindex::about());
    if (start.done())
        return start.exitCode();
    verseindex::Program program(start.dataFolder());
    verseindex::VRDMAIN window(program);
    common::setMaximized(&window);
    return start.run(&window);
}
