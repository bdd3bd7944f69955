#include "support/fixtures.h"

#include "common/textfile.h"

namespace testsupport {

bool writeLines(const QString &path, const QStringList &lines)
{
    return common::writeTextLines(path, lines);
}

QStringList entry(const QString &letter, const QString &headword, const QString &reading,
                  const QStringList &body)
{
    QStringList lines{letter, headword, reading};
    lines += body;
    lines.append(QStringLiteral("/"));
    return lines;
}

} // namespace testsupport
