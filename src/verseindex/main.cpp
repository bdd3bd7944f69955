#include "verseindex/VRDMAIN.h"
#include "verseindex/program.h"

#include "common/benchhook.h"
#include "common/fonts.h"
#include "common/twips.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::installFontSubstitutions();
    verseindex::Program program;
    verseindex::VRDMAIN window(program);
    common::setMaximized(&window);
    window.show();
    common::quitAfterShowIfAsked(&window);
    return app.exec();
}
