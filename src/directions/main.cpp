/*
 * Runs the main window on the data folder unless ProgramStart already finished and gave its exit
 * code.
 */
#include "directions/about.h"
#include "directions/pellor_main.h"
#include "commonwidgets/startup.h"

int main(int argc, char *argv[])
{
    common::ProgramStart start(argc, argv, directions::about());
    if (start.done())
        return start.exitCode();
    directions::pellor_main window(start.dataFolder());
    return start.run(&window);
}
