#include "bookfiles.h"

#include "blanks.h"
#include "recordfile.h"
#include "textfile.h"

#include <QFileInfo>

namespace biography {

namespace {
constexpr int kLineBytes = 66;
}

bool isBookFileTooShort(const QString &ranPath)
{
    const QFileInfo info(ranPath);
    return info.exists() && info.size() < kMinimumBookBytes;
}

bool generateBookText(const QString &ranPath, const QString &lmoPath)
{
    common::RecordFile records(ranPath, kLineBytes);
    if (!records.open())
        return false;
    common::TextWriter writer(lmoPath);
    if (!writer.open())
        return false;
    const qint64 count = records.recordCount();
    for (qint64 n = 1; n <= count; ++n)
        writer.writeLine(common::trimTrailingBlanks(records.read(n).wholeText(0, kLineBytes)));
    // The read that meets the end of the file gives one more, empty line.
    writer.writeLine(QString());
    return writer.commit();
}

bool copyTextFile(const QString &from, const QString &to)
{
    common::TextReader reader;
    if (!reader.open(from))
        return false;
    common::TextWriter writer(to);
    if (!writer.open())
        return false;
    while (!reader.atEnd())
        writer.writeLine(reader.readLine());
    return writer.commit();
}

} // namespace biography
