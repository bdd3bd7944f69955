/*
 * Small file helpers for tests, plus a builder for glossary entries in the line layout the
 * glossary file uses.
 */
#include "support/fixtures.h"

#include "common/textfile.h"

#include <QFile>

namespace testsupport {

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    // An unreadable file and an empty file both give an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // True only if the file opened and every byte was written; the old contents are truncated
    // first.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool writeLines(const QString &path, const QStringList &lines)
{
    return common::writeTextLines(path, lines);
}

QStringList entry(const QString &letter, const QString &headword, const QString &reading, const QStringList &body)
{
    // For example, entry("Y", "w", "r", {"b"}) gives {"Y", "w", "r", "b", "/"}.
    QStringList lines{letter, headword, reading};
    lines += body;
    lines.append(QStringLiteral("/"));
    return lines;
}

} // namespace testsupport
