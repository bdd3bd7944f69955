#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// Writes `lines` as a CP932 text file with CR LF after every line.
bool writeLines(const QString &path, const QStringList &lines);

// A glossary entry in file form: letter, headword, reading, body lines, "/".
QStringList entry(const QString &letter, const QString &headword, const QString &reading,
                  const QStringList &body = {});

} // namespace testsupport
