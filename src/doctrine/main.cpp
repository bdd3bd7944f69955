#include "doctrine/about.h"
#include "doctrine/KORVANMAIN.h"

#include "common/benchhook.h"
#include "common/datafolderchoice.h"
#include "common/ending.h"
#include "common/fonts.h"
#include "common/zoom.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::ProgramInfo info = doctrine::about();
    if (const auto answer = common::answerCommandLine(argc, argv, info))
        return *answer;
    QApplication app(argc, argv);
    common::quitOnTerminationSignals();
    common::installFontSubstitutions();
    if (const auto exit = common::enterDataFolder(app.arguments(), info))
        return *exit;
    common::installZoom(info.name, info.largestLayoutTwips);
    doctrine::KORVANMAIN window;
    if (!window.isStarted())
        return 0;
    window.show();
    common::quitAfterShowIfAsked(&window);
    return app.exec();
}
