/*
 * Builds each book's generated text file from its source, decides at start-up whether the target
 * must be written again, and keeps the text in memory when the target cannot be written.
 * prepareGeneratedText reads source and target and writes nothing; writeOrKeepPrepared then writes
 * or stores its result, and openGeneratedText prefers a stored copy over the file. The stored
 * copies live in one process-wide table keyed by absolute path.
 */
#include "biography/bookfiles.h"

#include "common/datafolder.h"

#include "common/blanks.h"
#include "common/cp932.h"
#include "common/recordfile.h"
#include "common/safefile.h"
#include "common/textfile.h"

#include <QFileInfo>
#include <QHash>

namespace biography {

GeneratedText inDataFolder(const common::DataFolder &folder, const GeneratedText &names)
{
    return {folder.filePath(names.source), folder.filePath(names.target), names.from};
}

namespace {
// Each record of a book's source file is this many bytes.
constexpr int kLineBytes = 66;

// A record file's last generated line is the implementer's choice (empty, or
// a repeat of the last record), so files are compared without it.
QByteArrayView withoutLastLine(QByteArrayView bytes)
{
    // For "a\r\nb\r\n\r\n" the final CR LF is chopped and all up to the last LF kept, giving
    // "a\r\nb\r\n"; with no LF at all, lastIndexOf gives -1 and the view is empty.
    if (bytes.endsWith("\r\n"))
        bytes.chop(2);
    const qsizetype lastBreak = bytes.lastIndexOf('\n');
    return bytes.first(lastBreak + 1);
}

bool sameText(const GeneratedText &files, const QByteArray &made, const QByteArray &found)
{
    if (files.from == GeneratedText::From::Records)
        return withoutLastLine(made) == withoutLastLine(found);
    return made == found;
}
} // namespace

bool isBookFileTooShort(const QString &ranPath)
{
    const QFileInfo info(ranPath);
    return info.exists() && info.size() < kMinimumBookBytes;
}

std::optional<QByteArray> bookTextFromRecords(const QString &ranPath)
{
    const auto bytes = common::readRegularFile(ranPath, common::kRecordFileLimit);
    if (!bytes)
        return std::nullopt;
    QByteArray text;
    // Bytes short of a full record are dropped; e.g. 140 bytes give two lines.
    const qsizetype count = bytes->size() / kLineBytes;
    // Room for the records plus two line-end bytes per line and the final empty line.
    text.reserve(bytes->size() + 2 * count + 2);
    for (qsizetype n = 0; n < count; ++n) {
        const QByteArrayView record = QByteArrayView(*bytes).sliced(n * kLineBytes, kLineBytes);
        text += common::cp932::encode(common::trimTrailingBlanks(common::wholeReading(record)));
        text += "\r\n";
    }
    // The final, empty line that the readers never use.
    text += "\r\n";
    return text;
}

std::optional<QByteArray> copiedText(const QString &from)
{
    common::TextReader reader;
    if (!reader.open(from))
        return std::nullopt;
    QByteArray text;
    text.reserve(reader.contents().size() + 2);
    while (!reader.atEnd()) {
        text += common::cp932::encode(reader.readLine());
        text += "\r\n";
    }
    return text;
}

Preparation prepareGeneratedText(const GeneratedText &files)
{
    Preparation p;
    const QString source = QFileInfo(files.source).fileName();
    // Only record sources are checked for length, and a too-short one is refused even when its
    // target exists.
    if (files.from == GeneratedText::From::Records && isBookFileTooShort(files.source)) {
        p.refused = true;
        p.problem = QStringLiteral("%1 が短すぎます").arg(source);
        return p;
    }
    const auto made
        = files.from == GeneratedText::From::Records ? bookTextFromRecords(files.source) : copiedText(files.source);
    const auto found = common::readRegularFile(files.target);
    // With no source, a readable target is used as it stands and never rewritten; with neither,
    // start-up is refused.
    if (!made) {
        p.refused = !found;
        if (!found)
            p.problem = QStringLiteral("%1 が読み込めません").arg(source);
        if (found)
            p.text = *found;
        return p;
    }
    p.text = *made;
    // When the target already matches, its own bytes become the text, so for a record book the
    // target's last line is what the searches read.
    if (!found || !sameText(files, *made, *found))
        p.write = *made;
    else
        p.text = *found;
    return p;
}

bool writePrepared(const GeneratedText &files, const Preparation &prepared)
{
    return !prepared.write || common::replaceFile(files.target, *prepared.write);
}

namespace {

QHash<QString, QByteArray> &keptTexts()
{
    static QHash<QString, QByteArray> texts;
    return texts;
}

QString keyOf(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

bool writeOrKeepPrepared(const GeneratedText &files, const Preparation &prepared)
{
    if (prepared.refused)
        return false;
    // Any older kept copy for this target is dropped first, so after a successful write the file
    // is read again.
    keptTexts().remove(keyOf(files.target));
    if (!writePrepared(files, prepared))
        keptTexts().insert(keyOf(files.target), prepared.text);
    return true;
}

bool openGeneratedText(common::TextReader &reader, const QString &path)
{
    // Looked up by absolute path, so a relative and an absolute path to one file find the same
    // copy.
    const auto kept = keptTexts().constFind(keyOf(path));
    if (kept == keptTexts().cend())
        return reader.open(path);
    reader = common::TextReader(*kept);
    return true;
}

} // namespace biography
