#include "VRDMAIN.h"
#include "program.h"

#include "benchhook.h"
#include "fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::installFontSubstitutions();
    verseindex::Program program;
    verseindex::VRDMAIN window(program);
    window.showMaximized();
    common::quitAfterShowIfAsked(&window);
    return app.exec();
}
