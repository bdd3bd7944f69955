#include "glossaryapp/KORVANMAIN.h"

#include "common/benchhook.h"
#include "common/datafolderchoice.h"
#include "common/fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::ProgramInfo info{QStringLiteral("wendik30"), QStringLiteral("3.0"),
                                   QStringLiteral("Halvenn教用語集"),
                                   {QStringLiteral("wendik.jtn"), QStringLiteral("wendik30.TXT")}};
    if (const auto answer = common::answerCommandLine(argc, argv, info))
        return *answer;
    QApplication app(argc, argv);
    common::installFontSubstitutions();
    if (const auto exit = common::enterDataFolder(app.arguments(), info))
        return *exit;
    glossaryapp::KORVANMAIN window;
    if (!window.isStarted())
        return 0;
    window.show();
    common::quitAfterShowIfAsked(&window);
    return app.exec();
}
