// make-demo-data DIR [--directions-mb N] [--seed S]
// Writes a complete data folder of invented text for all six programs.

#include "demodata/demodata.h"

#include <QCoreApplication>
#include <QTextStream>

// Reads the command line into demodata::Options and passes them to demodata::generate. Arguments
// are read in order. --help or -h prints the usage to standard output and exits 0. --directions-mb
// needs a following integer from 1 to 4096, and --seed needs a following unsigned 64-bit number.
// The first argument without a leading dash becomes the folder. A second folder, an unknown option
// or an option with no value after it ends parsing; like a missing folder, this prints the usage
// and exits 2. A failed generation prints its message and exits 1.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const char *usage = "usage: make-demo-data DIR [--directions-mb N] [--seed S]\n"
                        "Writes a data folder of invented text for all six programs into DIR.\n";
    demodata::Options options;
    const QStringList args = app.arguments().mid(1);
    bool ok = true;
    for (qsizetype i = 0; i < args.size() && ok; ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            QTextStream(stdout) << usage;
            return 0;
        }
        if (a == QLatin1String("--directions-mb") && i + 1 < args.size()) {
            options.directionsMegabytes = args[++i].toInt(&ok);
            ok = ok && options.directionsMegabytes > 0 && options.directionsMegabytes <= 4096;
        } else if (a == QLatin1String("--seed") && i + 1 < args.size()) {
            options.seed = args[++i].toULongLong(&ok);
        } else if (!a.startsWith(QLatin1Char('-')) && options.folder.isEmpty()) {
            options.folder = a;
        } else {
            ok = false;
        }
    }
    if (!ok || options.folder.isEmpty()) {
        err << usage;
        return 2;
    }
    QString error;
    if (!demodata::generate(options, &error)) {
        err << "make-demo-data: " << error << "\n";
        return 1;
    }
    return 0;
}
