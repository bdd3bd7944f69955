// grab-windows DATA_DIR OUT_DIR
// Opens the windows on a data folder and writes each as a PNG picture on an
// offscreen screen of 1920 x 1080, so that anyone can look at them without a
// display.

#include "scenes/scenes.h"

#include "common/fonts.h"
#include "common/uiservices.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>
#include <QTextStream>
#include <QWidget>

namespace {

// Messages and questions would wait for a click that never comes offscreen.
class SilentServices final : public common::UiServices
{
public:
    void message(QWidget *, const QString &text, const QString &, Icon) override
    {
        QTextStream(stdout) << "message: " << text << "\n";
    }
    QString ask(QWidget *, const QString &, const QString &, const QString &) override { return QString(); }
    bool confirm(QWidget *, const QString &, const QString &) override { return false; }
    QString chooseFolder(QWidget *, const QString &) override { return QString(); }
    void beep() override {}
    void setClipboardText(const QString &) override {}
    void endProgram() override {}
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        QTextStream(stderr) << "usage: grab-windows DATA_DIR OUT_DIR\n";
        return 2;
    }
    QTemporaryFile screens;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screens.open()) {
        screens.write(R"({"screens":[{"name":"grab","x":0,"y":0,"width":1920,"height":1080,)"
                      R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    common::installFontSubstitutions();
    SilentServices silent;
    common::UiServices::install(&silent);
    const QDir out(QDir(QString::fromLocal8Bit(argv[2])).absolutePath());
    QDir().mkpath(out.path());
    QDir::setCurrent(QString::fromLocal8Bit(argv[1]));

    bool ok = true;
    scenes::visitAll([&](QWidget *window, const QString &name) {
        const QString path = out.filePath(name + QStringLiteral(".png"));
        const bool saved = window->grab().save(path);
        QTextStream(stdout) << (saved ? "wrote " : "failed ") << path << "\n";
        ok = ok && saved;
    });
    return ok ? 0 : 1;
}
