#include "crosssearch/about.h"
#include "crosssearch/crosswindow.h"

#include "common/recordfile.h"
#include "commonwidgets/startup.h"

int main(int argc, char *argv[])
{
    common::ProgramStart start(argc, argv, crosssearch::about());
    if (start.done())
        return start.exitCode();
    // Reading only: nothing is made in the folder searched.
    common::RecordFile::setCreateMissingFiles(false);
    crosssearch::CrossWindow window;
    return start.run(&window);
}
