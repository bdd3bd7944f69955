/*
 * Turns lists of entries into the text of registered, narrowing and export files, and reads a
 * registered file back into entries. Each writer ends lines with the shared kNl. A registered
 * record ends with "/" and an empty line, a narrowing record with "/" alone. Reading stops at
 * kMaxHitsPerSet entries.
 */
#include "directions/listfiles.h"

#include "common/blanks.h"
#include "common/textfile.h"

#include <QDir>

namespace directions {

namespace {
const QString &kNl = common::kCrLf;
} // namespace

QString narrowingText(const std::vector<Entry> &entries)
{
    QString text;
    for (const Entry &e : entries)
        text += e.bodyText() + kNl + QStringLiteral("/") + kNl;
    return text;
}

QString registeredText(const std::vector<Entry> &entries)
{
    QString text;
    for (const Entry &e : entries)
        text += e.bodyText() + kNl + QStringLiteral("/") + kNl + kNl;
    return text;
}

std::optional<std::vector<Entry>> readRegistered(const QString &path)
{
    common::TextReader reader;
    if (!reader.open(path))
        return std::nullopt;
    std::vector<Entry> entries;
    // Entries past kMaxHitsPerSet are never read; the rest of a longer file is ignored.
    while (!reader.atEnd() && int(entries.size()) < kMaxHitsPerSet) {
        QString first;
        // Empty lines between records are skipped; if only empty lines remain, the loop ends
        // without adding an entry.
        while (first.isEmpty() && !reader.atEnd())
            first = reader.readLine();
        if (first.isEmpty())
            break;
        // The second line may be empty and is kept as it is. The record's remaining lines run up
        // to "/", or to the end of the file when no "/" follows.
        const QString second = reader.atEnd() ? QString() : reader.readLine();
        QString body = first + kNl + second + kNl + kNl;
        while (!reader.atEnd()) {
            const QString line = reader.readLine();
            if (line == QStringLiteral("/"))
                break;
            if (!line.isEmpty())
                body += line + kNl;
        }
        entries.push_back({first + second, body});
    }
    return entries;
}

QString exportFolderForFiles(const QString &folder)
{
    QString prepared = folder;
    const QString separator = QDir::separator();
    // Every trailing separator goes, so a folder ending in two separators loses both.
    while (prepared.endsWith(separator))
        prepared.chop(1);
    return prepared;
}

QString singleExportText(const QString &bodyText)
{
    return bodyText + kNl;
}

QString allExportText(const std::vector<Entry> &entries)
{
    QString text;
    for (const Entry &e : entries)
        text += e.bodyText() + kNl;
    return text;
}

QString listLinesExportText(const std::vector<Entry> &entries)
{
    QString text;
    // The line end comes before each list line, so two entries a and b give kNl a kNl b kNl.
    for (const Entry &e : entries)
        text += kNl + e.listLine();
    return text + kNl;
}

} // namespace directions
