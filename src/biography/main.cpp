#include "biography/KORVANMAIN.h"

#include "common/benchhook.h"
#include "common/datafolderchoice.h"
#include "common/fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::ProgramInfo info{QStringLiteral("Lumo35"), QStringLiteral("3.5"),
                                   QStringLiteral("Brelin・Korvan篇検索：伝記と逸話の検索"),
                                   {QStringLiteral("brelin2.ran"), QStringLiteral("brelin.lmo"), QStringLiteral("Korvan.krv"), QStringLiteral("korvan.lmo"), QStringLiteral("LUMO.DIR"), QStringLiteral("LUMO35.TXT"), QStringLiteral("wendik.jtn")}};
    if (const auto answer = common::answerCommandLine(argc, argv, info))
        return *answer;
    QApplication app(argc, argv);
    common::installFontSubstitutions();
    if (const auto exit = common::enterDataFolder(app.arguments(), info))
        return *exit;
    biography::KORVANMAIN window;
    if (!window.isStarted())
        return 0;
    window.show();
    common::quitAfterShowIfAsked(&window);
    return app.exec();
}
