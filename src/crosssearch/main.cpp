#include "crosssearch/about.h"
#include "crosssearch/crosswindow.h"

#include "commonwidgets/benchhook.h"
#include "commonwidgets/keyboard.h"
#include "common/recordfile.h"
#include "commonwidgets/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::ProgramInfo info = crosssearch::about();
    if (const auto answer = common::answerCommandLine(argc, argv, info))
        return *answer;
    QApplication app(argc, argv);
    if (const auto exit = common::prepareProgram(app, info))
        return *exit;
    // Reading only: nothing is made in the folder searched.
    common::RecordFile::setCreateMissingFiles(false);
    crosssearch::CrossWindow window;
    common::markMainWindow(&window);
    window.show();
    common::quitAfterShowIfAsked(&window);
    return app.exec();
}
