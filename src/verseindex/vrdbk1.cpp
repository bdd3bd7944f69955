/*
 * Holds the tables the verse index reads: the part-and-verse to serial map, kanji and roman
 * numerals, the commentary of each verse, and the export folder. Each table stays empty until its
 * set_ or load_ method runs. After that, verse_serial, kanji_numerals, roman_numerals and
 * kaisetu_text look entries up with range checks, and return 0 or an empty string outside them.
 */
#include "verseindex/vrdbk1.h"

#include "common/blanks.h"
#include "common/datafolder.h"
#include "settings/foldersetting.h"
#include "common/numbers.h"
#include "common/textfile.h"

#include <QHash>

#include <vector>

namespace verseindex {

common::Record readVerseRecord(const common::RecordFile &file, int serial)
{
    // Serials of 0 and below get a blank record of the file's own length instead of a read, so an
    // empty page slot gives empty fields.
    return serial >= 1 ? file.read(serial) : common::Record({}, file.recordLength());
}

QString kanjiNumeral(int n)
{
    static const QHash<int, QString> exceptions = {
        {30, QStringLiteral("三\u3000十")},    {40, QStringLiteral("四\u3000十")},  {50, QStringLiteral("五\u3000十")},
        {60, QStringLiteral("六\u3000十")},    {70, QStringLiteral("七\u3000十")},  {80, QStringLiteral("八\u3000十")},
        {90, QStringLiteral("九\u3000十")},    {109, QStringLiteral("百\u3000九")}, {110, QStringLiteral("百\u3000十")},
        {180, QStringLiteral("百\u3000八十")},
    };
    // The ten listed values use these forms, the rest of 1 to 999 come from common::kanjiNumber,
    // and anything else is empty.
    if (exceptions.contains(n))
        return exceptions.value(n);
    return n >= 1 && n <= 999 ? common::kanjiNumber(n) : QString();
}

VRDBK1::VRDBK1(common::DataFolder folder)
    : m_folder(std::move(folder))
{
}

void VRDBK1::set_kanji_numerals()
{
    // The same numerals for every window that asks: worked out once.
    static const auto numerals = [] {
        std::array<QString, kMaxVerse + 1> all;
        for (int n = 1; n <= kMaxVerse; ++n)
            all[size_t(n)] = kanjiNumeral(n);
        return all;
    }();
    for (int n = 1; n <= kMaxVerse; ++n)
        m_kanji[size_t(n)] = numerals[size_t(n)];
}

void VRDBK1::set_roman_numerals()
{
    // Entry 1 is the Latin letter I, as the printed edition sets it.
    m_roman[1] = QStringLiteral("I");
    // Entries 2 to 10 are the consecutive Unicode Roman numeral characters from U+2161. Entries 11
    // to 17 are U+2169 followed by the character for n - 10 (U+2160 for 11).
    for (int n = 2; n <= 10; ++n)
        m_roman[size_t(n)] = QString(QChar(0x2160 + n - 1));
    for (int n = 11; n <= kParts; ++n)
        m_roman[size_t(n)] = QString(QChar(0x2169)) + QChar(0x2160 + n - 11);
}

void VRDBK1::set_verse_serial()
{
    int counter = 0;
    // Cells past a part's verse count, and all of part 0, stay 0, which verse_serial reports as no
    // verse.
    for (auto &row : m_serial)
        row.fill(0);
    // Serials run through the parts in order: part 1 verse 74 is 74, part 2 verse 1 is 75, and
    // part 17 verse 75 is 1711.
    for (int p = 1; p <= kParts; ++p) {
        for (int v = 1; v <= kVersesPerPart[size_t(p)]; ++v)
            m_serial[size_t(p)][size_t(v)] = ++counter;
    }
}

bool VRDBK1::load_kaisetu(const QString &path)
{
    // Cleared first, so a failed or short read leaves empty commentary rather than the text from
    // an earlier load.
    for (auto &row : m_kaisetu)
        row.fill(QString());
    common::TextReader reader;
    if (!reader.open(path.isEmpty() ? m_folder.filePath(kCommentaryFile) : path))
        return false;
    constexpr size_t kBuffer = kVerseCount + 1;
    std::vector<QString> blocks;
    const QString &crlf = common::kCrLf;
    // At most 1712 blocks are read. A block starts at a non-empty heading line and runs up to a
    // line holding a single slash; it is stored as the heading, a colon, and each line, all ending
    // in CRLF.
    while (!reader.atEnd() && blocks.size() < kBuffer) {
        QString heading;
        while (heading.isEmpty() && !reader.atEnd())
            heading = reader.readLine();
        // Empty lines after the last block end the file without a block.
        if (heading.isEmpty())
            break;
        QString text = heading + QStringLiteral(":") + crlf;
        while (!reader.atEnd()) {
            const QString line = reader.readLine();
            if (line == QStringLiteral("/"))
                break;
            text += line + crlf;
        }
        blocks.push_back(text);
    }
    // Blocks are assigned in serial order: block 0 goes to part 1 verse 1, and block 74 to part 2
    // verse 1. Verses past the last block read stay empty, and surplus blocks are dropped.
    size_t index = 0;
    for (int p = 1; p <= kParts; ++p) {
        for (int v = 1; v <= kVersesPerPart[size_t(p)]; ++v, ++index) {
            if (index < blocks.size())
                m_kaisetu[size_t(p)][size_t(v)] = blocks[index];
        }
    }
    // True whenever the file opened, even if it held fewer blocks than verses.
    return true;
}

void VRDBK1::read_export_folder()
{
    export_folder = settings::readFolderSetting(m_folder.filePath(kSettingsFile)).folder;
}

bool VRDBK1::inTable(int part, int verse)
{
    // Part 0 and verse 0 lie inside the table, where verse_serial finds 0.
    return part >= 0 && part <= kParts && verse >= 0 && verse <= kMaxVerse;
}

int VRDBK1::verse_serial(int part, int verse) const
{
    if (!inTable(part, verse))
        return 0;
    return m_serial[size_t(part)][size_t(verse)];
}

QString VRDBK1::kanji_numerals(int n) const
{
    return n >= 1 && n <= kMaxVerse ? m_kanji[size_t(n)] : QString();
}

QString VRDBK1::roman_numerals(int n) const
{
    return n >= 1 && n <= kParts ? m_roman[size_t(n)] : QString();
}

QString VRDBK1::kaisetu_text(int part, int verse) const
{
    // Stricter than inTable: a part or verse of 0 gives an empty string without any lookup.
    if (part < 1 || part > kParts || verse < 1 || verse > kMaxVerse)
        return QString();
    return m_kaisetu[size_t(part)][size_t(verse)];
}

} // namespace verseindex
