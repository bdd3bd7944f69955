/*
 * Turns raw fuzz input into the two forms the readers take: a byte array, or a file in the
 * temporary folder named by process id and the caller's tag. When the file cannot be opened the
 * path is still returned, holding nothing or an earlier input.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

// The fuzz input as a file, for readers that take a path.
inline QString fuzzFile(const uint8_t *data, size_t size, const char *name)
{
    const QString path
        = QDir::temp().filePath(QStringLiteral("suite-fuzz-%1-%2").arg(getpid()).arg(QLatin1String(name)));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char *>(data), qsizetype(size));
    return path;
}

inline QByteArray fuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}
