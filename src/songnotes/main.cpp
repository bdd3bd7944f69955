#include "songnotes/VRDMAIN.h"
#include "songnotes/program.h"

#include "common/benchhook.h"
#include "common/datafolderchoice.h"
#include "common/fonts.h"
#include "common/twips.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::ProgramInfo info{QStringLiteral("tavlen1_2"), QStringLiteral("1.2"),
                                   QStringLiteral("Tavlen：お歌の段ごとの表示と解説"),
                                   {QStringLiteral("tavlen.lmo"), QStringLiteral("tavlen1_2.txt"), QStringLiteral("wendik.jtn")}};
    if (const auto answer = common::answerCommandLine(argc, argv, info))
        return *answer;
    QApplication app(argc, argv);
    common::installFontSubstitutions();
    if (const auto exit = common::enterDataFolder(app.arguments(), info))
        return *exit;
    songnotes::Program program;
    songnotes::VRDMAIN window(program);
    if (!window.isStarted())
        return 0;
    common::setMaximized(&window);
    window.show();
    common::quitAfterShowIfAsked(&window);
    return app.exec();
}
