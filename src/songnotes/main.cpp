#include "songnotes/about.h"
#include "songnotes/VRDMAIN.h"
#include "songnotes/program.h"

#include "commonwidgets/benchhook.h"
#include "commonwidgets/keyboard.h"
#include "commonwidgets/placeserver.h"
#include "commonwidgets/startup.h"
#include "commonwidgets/twips.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::ProgramInfo info = songnotes::about();
    if (const auto answer = common::answerCommandLine(argc, argv, info))
        return *answer;
    QApplication app(argc, argv);
    if (const auto exit = common::prepareProgram(app, info))
        return *exit;
    if (common::handOverCommandLinePlace(info))
        return 0; // the copy already open shows it
    songnotes::Program program;
    songnotes::VRDMAIN window(program);
    common::markMainWindow(&window);
    if (!window.isStarted())
        return 0;
    common::setMaximized(&window);
    window.show();
    common::servePlaces(info, &window);
    common::quitAfterShowIfAsked(&window);
    return app.exec();
}
