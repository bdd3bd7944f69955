/*
 * Copies the six manual texts held as Qt resources under :/manuals/ into the data folder, keeping
 * their file names. Each one is passed line by line through TextFileBuilder, so the bytes written
 * come from its bytes() rather than straight from the resource. The first missing resource or
 * failed write ends the loop and sets *error, and manuals already written are left as they are.
 */
#include "demodata/files.h"
#include "demodata/generators.h"

#include <QFile>

namespace demodata {

bool writeManuals(const QDir &dir, QString *error)
{
    const QStringList names
        = {"vrdbk62.TXT", "tavlen1_2.txt", "pellor4_2.txt", "LUMO35.TXT", "rimdal22.TXT", "wendik30.TXT"};
    for (const QString &name : names) {
        QFile source(QStringLiteral(":/manuals/") + name);
        if (!source.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("missing manual resource %1").arg(name);
            return false;
        }
        TextFileBuilder file;
        const QStringList lines = QString::fromUtf8(source.readAll()).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Splitting on '\n' leaves an empty last element when the resource ends with a
            // newline. Only that final empty element is dropped, so "a\n\nb\n" gives the lines a,
            // empty and b.
            if (i + 1 == lines.size() && lines[i].isEmpty())
                break;
            file.line(lines[i]);
        }
        if (!writeFile(dir, name, file.bytes(), error))
            return false;
    }
    return true;
}

} // namespace demodata
