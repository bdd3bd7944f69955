// grab-windows [--zoom PERCENT] [--only NAME] DATA_DIR OUT_DIR
// Opens the windows on a data folder and writes each as a PNG picture on an
// offscreen screen of 1920 x 1080, so that anyone can look at them without a
// display; at a zoom step, or only the picture NAME, when asked.

#include "scenes/scenes.h"

#include "songnotes/VRDPAGE.h"
#include "songnotes/program.h"

#include "commonwidgets/fonts.h"
#include "commonwidgets/qtuiservices.h"
#include "commonwidgets/startup.h"
#include "commonwidgets/uiservices.h"
#include "commonwidgets/zoom.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTextStream>
#include <QWidget>

#include <algorithm>

namespace {

// Messages and questions would wait for a click that never comes offscreen.
class SilentServices final : public common::UiServices
{
public:
    // A message is printed to stdout instead of waiting for a click; its title and icon are
    // dropped.
    void message(QWidget *, const QString &text, const QString &, Icon) override
    {
        QTextStream(stdout) << "message: " << text << "\n";
    }
    // Every question gets an empty answer and every confirmation a no, so no step waits for input.
    QString ask(QWidget *, const QString &, const QString &, const QString &) override { return QString(); }
    bool confirm(QWidget *, const QString &, const QString &) override { return false; }
    QString chooseFolder(QWidget *, const QString &) override { return QString(); }
    void beep() override { }
    void setClipboardText(const QString &) override { }
    // Ending the program does nothing, so the walk goes on past any window that asks to quit.
    void endProgram() override { }
};

} // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const char *usage
        = "usage: grab-windows [--zoom 100|125|150|175|200] [--only NAME] DATA_DIR OUT_DIR\n"
          "Opens every window on DATA_DIR offscreen (1920 x 1080) and writes each as a PNG into OUT_DIR.\n";
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        QTextStream(stdout) << usage;
        return 0;
    }
    int zoom = 100;
    QString only;
    // Options are read in pairs while more than two words remain and the first begins with "--".
    // Each option takes the next word as its value, and an unknown option is dropped with its
    // value. Example: "--zoom 150 data out" leaves zoom 150 and the words data and out.
    while (args.size() > 2 && args.first().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        const QString value = args.takeFirst();
        if (option == QLatin1String("--zoom"))
            zoom = value.toInt();
        else if (option == QLatin1String("--only"))
            only = value;
    }
    // toInt gives 0 for a word that is not a number, and a zoom that is not one of kZoomSteps
    // shows the usage.
    if (args.size() != 2
        || std::find(std::begin(common::kZoomSteps), std::end(common::kZoomSteps), zoom)
            == std::end(common::kZoomSteps)) {
        QTextStream(stderr) << usage;
        return 2;
    }
    QTemporaryFile screens;
    // Only when the caller chose no platform: one 1920 x 1080 screen at 96 dpi and ratio 1 is
    // written to a temporary file for the offscreen plugin. This must happen before QApplication
    // is built, which is when the platform is chosen. The file lives until main returns.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screens.open()) {
        screens.write(R"({"screens":[{"name":"grab","x":0,"y":0,"width":1920,"height":1080,)"
                      R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    common::installFontSubstitutions();
    common::installJapaneseQtTexts(app);
    common::setZoomPercent(zoom);
    SilentServices silent;
    // Installed before any window opens, so every message during the walk goes to the silent
    // services.
    common::UiServices::install(&silent);
    const QDir out(QDir(args[1]).absolutePath());
    // The output folder is created before the data folder is checked, so it exists even when that
    // check fails.
    QDir().mkpath(out.path());
    if (!QFileInfo(args[0]).isDir()) {
        QTextStream(stderr) << "grab-windows: no folder " << args[0] << "\n";
        return 2;
    }
    const common::DataFolder data(args[0]);

    bool ok = true;
    scenes::visitAll(data, [&](QWidget *window, const QString &name) {
        // --only skips saving every other name, but every window is still opened.
        if (!only.isEmpty() && name != only)
            return;
        const QString path = out.filePath(name + QStringLiteral(".png"));
        const bool saved = window->grab().save(path);
        QTextStream(stdout) << (saved ? "wrote " : "failed ") << path << "\n";
        // One failed save makes ok false, and the exit status 1.
        ok = ok && saved;
    });
    // Two of Qt's own dialogs as the programs show them, in Japanese.
    const auto grabDialog = [&](QWidget *dialog, const QString &name) {
        if (!only.isEmpty() && name != only)
            return;
        dialog->show();
        QApplication::processEvents();
        const QString path = out.filePath(name + QStringLiteral(".png"));
        const bool saved = dialog->grab().save(path);
        QTextStream(stdout) << (saved ? "wrote " : "failed ") << path << "\n";
        ok = ok && saved;
        dialog->hide();
    };
    {
        const auto box = common::questionBox(nullptr, QStringLiteral("普請.pldは既にあります。置き換えますか？"),
                                             QStringLiteral("ﾌｧｲﾙ登録"));
        grabDialog(box.get(), QStringLiteral("dialog-replace"));
    }
    {
        const auto chooser = common::folderDialog(
            nullptr, QStringLiteral("wendik30（Halvenn教用語集）のデータのフォルダを選んでください"));
        // The chooser opens on the folder above the data folder, with the data folder selected.
        QDir above = data.dir();
        above.cdUp();
        chooser->setDirectory(above);
        chooser->selectFile(data.path());
        chooser->resize(760, 460);
        grabDialog(chooser.get(), QStringLiteral("dialog-datafolder"));
    }
    {
        // The section viewer's first page: "Tavlen" set upright in its label.
        songnotes::Program program(data);
        program.module.load_song_table();
        program.module.load_commentary(data.filePath(QStringLiteral("tavlen.lmo")));
        songnotes::VRDPAGE viewer(program);
        viewer.showMaximized();
        // Only the Picture1 child is pictured; if there is none, nothing is written.
        if (QWidget *picture = viewer.findChild<QWidget *>(QStringLiteral("Picture1")))
            grabDialog(picture, QStringLiteral("tavlen1_2-title-page"));
    }
    // 1 if any picture failed to save; bad arguments return 2 earlier.
    return ok ? 0 : 1;
}
