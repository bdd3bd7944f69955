#include "biography/about.h"
#include "biography/KORVANMAIN.h"

#include "commonwidgets/benchhook.h"
#include "commonwidgets/keyboard.h"
#include "commonwidgets/placeserver.h"
#include "commonwidgets/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::ProgramInfo info = biography::about();
    if (const auto answer = common::answerCommandLine(argc, argv, info))
        return *answer;
    QApplication app(argc, argv);
    if (const auto exit = common::prepareProgram(app, info))
        return *exit;
    if (common::handOverCommandLinePlace(info))
        return 0; // the copy already open shows it
    biography::KORVANMAIN window;
    common::markMainWindow(&window);
    if (!window.isStarted())
        return 0;
    window.show();
    common::servePlaces(info, &window);
    common::quitAfterShowIfAsked(&window);
    return app.exec();
}
