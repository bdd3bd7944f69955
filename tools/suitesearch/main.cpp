// suite-search: the searches of the six programs from a terminal.

#include "suitesearch/suitesearch.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    const int status = suitesearch::run(app.arguments().mid(1), out, err);
    out.flush();
    // Output that never arrived is no success (a full disk, a closed pipe).
    if (out.status() != QTextStream::Ok || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        err << "suite-search: writing the output failed\n";
        err.flush();
        return 2;
    }
    return status;
}
