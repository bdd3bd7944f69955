#include "songnotes/about.h"
#include "songnotes/VRDMAIN.h"
#include "songnotes/program.h"

#include "common/benchhook.h"
#include "common/datafolderchoice.h"
#include "common/ending.h"
#include "common/fonts.h"
#include "common/zoom.h"
#include "common/twips.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::ProgramInfo info = songnotes::about();
    if (const auto answer = common::answerCommandLine(argc, argv, info))
        return *answer;
    QApplication app(argc, argv);
    common::quitOnTerminationSignals();
    common::installFontSubstitutions();
    if (const auto exit = common::enterDataFolder(app.arguments(), info))
        return *exit;
    common::installZoom(info.name, info.largestLayoutTwips);
    songnotes::Program program;
    songnotes::VRDMAIN window(program);
    if (!window.isStarted())
        return 0;
    common::setMaximized(&window);
    window.show();
    common::quitAfterShowIfAsked(&window);
    return app.exec();
}
