#include "glossaryapp/KORVANMAIN.h"

#include "common/benchhook.h"
#include "common/fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::installFontSubstitutions();
    glossaryapp::KORVANMAIN window;
    if (!window.isStarted())
        return 0;
    window.show();
    common::quitAfterShowIfAsked(&window);
    return app.exec();
}
