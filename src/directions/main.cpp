#include "directions/about.h"
#include "directions/pellor_main.h"

#include "commonwidgets/benchhook.h"
#include "commonwidgets/keyboard.h"
#include "commonwidgets/placeserver.h"
#include "commonwidgets/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::ProgramInfo info = directions::about();
    if (const auto answer = common::answerCommandLine(argc, argv, info))
        return *answer;
    QApplication app(argc, argv);
    if (const auto exit = common::prepareProgram(app, info))
        return *exit;
    if (common::handOverCommandLinePlace(info))
        return 0; // the copy already open shows it
    directions::pellor_main window;
    common::markMainWindow(&window);
    window.show();
    common::servePlaces(info, &window);
    common::quitAfterShowIfAsked(&window);
    return app.exec();
}
