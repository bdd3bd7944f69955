// grab-windows DATA_DIR OUT_DIR
// Opens the windows on a data folder and writes each as a PNG picture, so
// that anyone can look at them without a display (QT_QPA_PLATFORM=offscreen).

#include "fonts.h"
#include "glossaryhost.h"
#include "jiten.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextStream>

namespace {

bool save(QWidget *window, const QString &outDir, const QString &name)
{
    window->show();
    QApplication::processEvents();
    const QString path = QDir(outDir).filePath(name + QStringLiteral(".png"));
    const bool ok = window->grab().save(path);
    QTextStream(stdout) << (ok ? "wrote " : "failed ") << path << "\n";
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        QTextStream(stderr) << "usage: grab-windows DATA_DIR OUT_DIR\n";
        return 2;
    }
    common::installFontSubstitutions();
    const QString outDir = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QDir().mkpath(outDir);
    QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
    bool ok = true;

    {
        glossary::GlossaryHost host{glossary::JitenConfig()};
        QWidget hostWindow;
        host.glossaryTerm = QStringLiteral("光");
        host.open(&hostWindow, nullptr, QString());
        glossary::jiten *w = host.window();
        if (auto *list = w->findChild<QListWidget *>(QStringLiteral("List1")); list && list->count() > 2) {
            list->setCurrentRow(1);
            w->view()->selectEntry(1);
        }
        ok = save(w, outDir, QStringLiteral("jiten")) && ok;
        delete w;
    }
    return ok ? 0 : 1;
}
