#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// A file's bytes; empty when it cannot be read.
QByteArray readBytes(const QString &path);
// Replaces a file's bytes; false when it cannot be written.
bool writeBytes(const QString &path, const QByteArray &bytes);

// Writes `lines` as a CP932 text file with CR LF after every line.
bool writeLines(const QString &path, const QStringList &lines);

// A glossary entry in file form: letter, headword, reading, body lines, "/".
QStringList entry(const QString &letter, const QString &headword, const QString &reading, const QStringList &body = {});

} // namespace testsupport
