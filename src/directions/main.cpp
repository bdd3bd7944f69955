#include "directions/pellor_main.h"

#include "common/benchhook.h"
#include "common/fonts.h"
#include "common/twips.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::installFontSubstitutions();
    directions::pellor_main window;
    common::setMaximized(&window);
    window.show();
    common::quitAfterShowIfAsked(&window);
    return app.exec();
}
