#include "glossary/glossaryscanner.h"

#include "common/textfile.h"

#include <functional>

namespace glossary {
namespace {

const QString kArrow = QStringLiteral("→");
const QString kEntryEnd = QStringLiteral("/");
const QString kFileEnd = QStringLiteral("*end");
using common::kCrLf;

bool isLetterOf(const QString &line, const QString &letters)
{
    return line.size() == 1 && letters.contains(line[0]);
}

// The body of one entry, read up to its "/" line.
struct EntryBody
{
    QString body; // each line and CR LF; a related-term line leaves an empty line
    QString flat; // the lines joined without separators, related-term lines left out
    std::array<QString, kRelatedSlots> related;
};

enum class BodyEnd { EntryEnd, FileEnd, Failure };

// The category list reads "*end" inside an entry as a body line; the
// searches stop there.
BodyEnd readBody(common::TextReader &reader, EntryBody &entry, bool fileEndStops = true)
{
    int slot = 0;
    for (;;) {
        if (reader.atEnd())
            return BodyEnd::Failure;
        QString line = reader.readLine();
        if (line.contains(kArrow)) {
            if (slot >= kRelatedSlots)
                return BodyEnd::Failure;
            entry.related[size_t(slot++)] = line;
            line.clear();
        }
        if (line == kEntryEnd)
            return BodyEnd::EntryEnd;
        if (fileEndStops && line == kFileEnd)
            return BodyEnd::FileEnd;
        entry.flat += line;
        entry.body += line;
        entry.body += kCrLf;
    }
}

// Reads lines up to the next line in `letters` (true) or to "*end" (false).
// A file that ends first, without "*end", ends normally: what follows the
// last entry (an empty line many editors add) is no damage.
enum class Seek { Start, FileEnd };

Seek seekEntryStart(common::TextReader &reader, const QString &letters)
{
    while (!reader.atEnd()) {
        const QString line = reader.readLine();
        if (line == kFileEnd)
            return Seek::FileEnd;
        if (isLetterOf(line, letters))
            return Seek::Start;
    }
    return Seek::FileEnd;
}

bool readHeadAndReading(common::TextReader &reader, QString &head, QString &reading)
{
    if (reader.atEnd())
        return false;
    head = reader.readLine();
    if (reader.atEnd())
        return false;
    reading = reader.readLine();
    return true;
}

enum class ScanEnd { Done, ReadFailure, Full };

Outcome finish(Results &results, ScanEnd end)
{
    if (end != ScanEnd::Done) {
        results.entries.clear();
        return end == ScanEnd::Full ? Outcome::TooManyHits : Outcome::ReadFailure;
    }
    return results.entries.empty() ? Outcome::NothingFound : Outcome::Found;
}

} // namespace

QChar categoryLetter(int mode)
{
    return mode >= 1 && mode <= kAllCategories.size() ? kAllCategories[mode - 1] : QChar();
}

Scanner::Scanner(QString path, QString entryStartLetters, int capacity)
    : m_path(std::move(path))
    , m_entryStart(std::move(entryStartLetters))
    , m_capacity(capacity)
{
}

QString Scanner::listLine(const QString &headword, const QString &reading)
{
    return headword + QStringLiteral(" 《 ") + reading + QStringLiteral(" 》");
}

QString Scanner::displayText(const QString &headword, const QString &reading, const QString &body)
{
    return QStringLiteral("【") + headword + QStringLiteral("】") + QStringLiteral(" 《 ") + reading
        + QStringLiteral(" 》") + kCrLf + kCrLf + body;
}

std::optional<QString> Scanner::readTitle() const
{
    common::TextReader reader;
    if (!reader.open(m_path))
        return std::nullopt;
    while (!reader.atEnd()) {
        const QString line = reader.readLine();
        if (line.contains(QStringLiteral("辞書")))
            return line;
    }
    return std::nullopt;
}

namespace {

// How one scan walks the file: which letters start an entry, whether "*end"
// inside an entry stops the scan, whose bodies are read and which entries
// are kept.
struct ScanRules
{
    QString letters;
    bool fileEndStops;
    std::function<bool(const QString &head, const QString &reading)> readsBody;
    std::function<bool(const QString &head, const QString &reading, const EntryBody &body)> keeps;
};

ScanEnd scan(const QString &path, const ScanRules &rules, int capacity, Results &results)
{
    common::TextReader reader;
    if (!reader.open(path))
        return ScanEnd::ReadFailure;
    while (!reader.atEnd()) {
        if (seekEntryStart(reader, rules.letters) == Seek::FileEnd)
            break;
        QString head, reading;
        if (!readHeadAndReading(reader, head, reading))
            return ScanEnd::ReadFailure;
        if (!rules.readsBody(head, reading)) {
            // The body of an entry that does not qualify is not examined.
            for (;;) {
                if (reader.atEnd())
                    return ScanEnd::ReadFailure;
                if (reader.readLine() == kEntryEnd)
                    break;
            }
            continue;
        }
        EntryBody body;
        const BodyEnd end = readBody(reader, body, rules.fileEndStops);
        if (end == BodyEnd::Failure)
            return ScanEnd::ReadFailure;
        if (end == BodyEnd::FileEnd)
            break; // the entry being read is dropped
        if (!rules.keeps(head, reading, body))
            continue;
        if (results.count() >= capacity)
            return ScanEnd::Full;
        results.entries.push_back(
            {Scanner::listLine(head, reading), Scanner::displayText(head, reading, body.body), body.related});
    }
    return ScanEnd::Done;
}

const auto kAlways = [](const QString &, const QString &) { return true; };

} // namespace

Outcome Scanner::termSearch(const QString &term, Results &results) const
{
    results = Results();
    results.searchTerm = term;
    const ScanRules rules{m_entryStart, true,
                          [&](const QString &head, const QString &reading) {
                              return (head + QStringLiteral("  ") + reading).contains(term);
                          },
                          [](const QString &, const QString &, const EntryBody &) { return true; }};
    return finish(results, scan(m_path, rules, m_capacity, results));
}

Outcome Scanner::categoryList(int mode, Results &results) const
{
    results = Results();
    results.categoryMode = mode;
    const QChar letter = categoryLetter(mode);
    // Every line is compared, lines inside entries of other categories too.
    const ScanRules rules{letter.isNull() ? QString() : QString(letter), false, kAlways,
                          [](const QString &, const QString &, const EntryBody &) { return true; }};
    const ScanEnd end = scan(m_path, rules, m_capacity, results);
    if (end != ScanEnd::Done)
        return finish(results, end);
    return Outcome::Found;
}

Outcome Scanner::fullTextSearch(const QString &term, Results &results) const
{
    results = Results();
    results.searchTerm = term;
    const ScanRules rules{kAllCategories, true, kAlways,
                          [&](const QString &head, const QString &reading, const EntryBody &body) {
                              return (head + reading + body.flat).contains(term);
                          }};
    return finish(results, scan(m_path, rules, m_capacity, results));
}

} // namespace glossary
