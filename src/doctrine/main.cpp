#include "doctrine/KORVANMAIN.h"

#include "common/benchhook.h"
#include "common/datafolderchoice.h"
#include "common/fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::ProgramInfo info{QStringLiteral("rimdal22"), QStringLiteral("2.2"),
                                   QStringLiteral("Halvenn教教典検索"),
                                   {QStringLiteral("Halvenn教典.ran"), QStringLiteral("rimdal.lmo"), QStringLiteral("rimdal22.TXT"), QStringLiteral("wendik.jtn")}};
    if (const auto answer = common::answerCommandLine(argc, argv, info))
        return *answer;
    QApplication app(argc, argv);
    common::installFontSubstitutions();
    if (const auto exit = common::enterDataFolder(app.arguments(), info))
        return *exit;
    doctrine::KORVANMAIN window;
    if (!window.isStarted())
        return 0;
    window.show();
    common::quitAfterShowIfAsked(&window);
    return app.exec();
}
