#include "pellor_main.h"

#include "benchhook.h"
#include "fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::installFontSubstitutions();
    directions::pellor_main window;
    window.showMaximized();
    common::quitAfterShowIfAsked(&window);
    return app.exec();
}
