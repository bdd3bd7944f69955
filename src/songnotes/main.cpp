#include "songnotes/VRDMAIN.h"
#include "songnotes/program.h"

#include "common/benchhook.h"
#include "common/fonts.h"
#include "common/twips.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::installFontSubstitutions();
    songnotes::Program program;
    songnotes::VRDMAIN window(program);
    if (!window.isStarted())
        return 0;
    common::setMaximized(&window);
    window.show();
    common::quitAfterShowIfAsked(&window);
    return app.exec();
}
