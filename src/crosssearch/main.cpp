#include "crosssearch/about.h"
#include "crosssearch/crosswindow.h"

#include "commonwidgets/startup.h"

int main(int argc, char *argv[])
{
    common::ProgramStart start(argc, argv, crosssearch::about());
    if (start.done())
        return start.exitCode();
    // Reading only: nothing is made in the folder searched.
    crosssearch::CrossWindow window(start.dataFolder().readingOnly());
    return start.run(&window);
}
