#include "directions/about.h"
#include "directions/pellor_main.h"

#include "common/benchhook.h"
#include "common/datafolderchoice.h"
#include "common/ending.h"
#include "common/fonts.h"
#include "common/zoom.h"
#include "common/twips.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::ProgramInfo info = directions::about();
    if (const auto answer = common::answerCommandLine(argc, argv, info))
        return *answer;
    QApplication app(argc, argv);
    common::quitOnTerminationSignals();
    common::installFontSubstitutions();
    if (const auto exit = common::enterDataFolder(app.arguments(), info))
        return *exit;
    common::installZoom(info.name, info.largestLayoutTwips);
    directions::pellor_main window;
    common::setMaximized(&window);
    window.show();
    common::quitAfterShowIfAsked(&window);
    return app.exec();
}
