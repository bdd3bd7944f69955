/*
 * writeFile commits a QSaveFile only after a complete write, and TextFileBuilder collects CP932
 * lines ended by CR LF.
 */
#include "demodata/files.h"

#include "common/cp932.h"

#include <QSaveFile>

namespace demodata {

bool writeFile(const QDir &dir, const QString &name, const QByteArray &bytes, QString *error)
{
    QSaveFile file(dir.filePath(name));
    // A short write fails as well, and the uncommitted file is then discarded.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    *error = QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
    return false;
}

void TextFileBuilder::line(const QString &text)
{
    m_bytes += common::cp932::encode(text);
    m_bytes += "\r\n";
}

} // namespace demodata
