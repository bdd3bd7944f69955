#include "directions/pellor_main.h"

#include "common/benchhook.h"
#include "common/datafolderchoice.h"
#include "common/fonts.h"
#include "common/twips.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::ProgramInfo info{QStringLiteral("pellor4_2"), QStringLiteral("4.2"),
                                   QStringLiteral("Pellor検索：お指図の全文検索"),
                                   {QStringLiteral("pellor.pel"), QStringLiteral("DIR.PEL"), QStringLiteral("pellor4_2.txt"), QStringLiteral("wendik.jtn")}};
    if (const auto answer = common::answerCommandLine(argc, argv, info))
        return *answer;
    QApplication app(argc, argv);
    common::installFontSubstitutions();
    if (const auto exit = common::enterDataFolder(app.arguments(), info))
        return *exit;
    directions::pellor_main window;
    common::setMaximized(&window);
    window.show();
    common::quitAfterShowIfAsked(&window);
    return app.exec();
}
