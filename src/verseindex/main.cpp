#include "verseindex/VRDMAIN.h"
#include "verseindex/program.h"

#include "common/benchhook.h"
#include "common/datafolderchoice.h"
#include "common/fonts.h"
#include "common/twips.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::ProgramInfo info{QStringLiteral("wvrdbk62"), QStringLiteral("6.2"),
                                   QStringLiteral("Veridan索引：お歌の頁表示、号番と上下の句による索引、用語検索、解説"),
                                   {QStringLiteral("VRDBK.vdx"), QStringLiteral("VRDBK2.vdx"), QStringLiteral("VRDBK3.vdx"), QStringLiteral("VRDBK4.vdx"), QStringLiteral("PAGE.vdx"), QStringLiteral("PAG2.vdx"), QStringLiteral("KAMI.vdx"), QStringLiteral("SIMO.vdx"), QStringLiteral("KAISETSU.VDX"), QStringLiteral("IRO.vdx"), QStringLiteral("vrdbk62.TXT"), QStringLiteral("wendik.jtn")}};
    if (const auto answer = common::answerCommandLine(argc, argv, info))
        return *answer;
    QApplication app(argc, argv);
    common::installFontSubstitutions();
    if (const auto exit = common::enterDataFolder(app.arguments(), info))
        return *exit;
    verseindex::Program program;
    verseindex::VRDMAIN window(program);
    common::setMaximized(&window);
    window.show();
    common::quitAfterShowIfAsked(&window);
    return app.exec();
}
