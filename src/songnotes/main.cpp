#include "VRDMAIN.h"
#include "program.h"

#include "benchhook.h"
#include "fonts.h"
#include "twips.h"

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
