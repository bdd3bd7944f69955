/*
 * Searches the book text files line by line or by anecdote block, turns hits into list items with
 * chapter labels, and cuts one chapter's text out of a file by its heading lines. Each search and
 * chapter reader has a file form, which opens the file through openGeneratedText, and a bytes
 * form, which wraps the bytes in a TextReader. Both forms run the same worker, so they differ only
 * in how the reader is made. The two chapter tables are built on first use and shared by
 * reference.
 */
#include "biography/booksearch.h"
#include "biography/bookfiles.h"

#include "common/blanks.h"
#include "common/filenames.h"
#include "common/textfile.h"

namespace biography {

namespace {
using common::kCrLf;

ChapterTable makeTable(std::array<int, 10> last, const QStringList &headings)
{
    static const QStringList numerals = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    ChapterTable t;
    t.lastHitNumber = last;
    for (int i = 0; i < 10; ++i) {
        t.labels[size_t(i)] = QStringLiteral("第") + numerals[i] + QStringLiteral("章");
        t.headings[size_t(i)] = headings[i];
    }
    return t;
}
} // namespace

// A linear scan over the ascending last hit numbers. With the biography table, 114 gives chapter
// 1, 115 gives 2, any number above 4186 falls through to 10, and zero or below gives 1.
int ChapterTable::chapterOf(int hitNumber) const
{
    for (int c = 0; c < 10; ++c) {
        if (hitNumber <= lastHitNumber[size_t(c)])
            return c + 1;
    }
    return 10;
}

const ChapterTable &biographyChapters()
{
    static const ChapterTable table = makeTable({114, 263, 632, 830, 1260, 1730, 2011, 2858, 3763, 4186},
                                                {"第　一　章", "第　二　章", "第　三　章", "第　四　章", "第　五　章",
                                                 "第　六　章", "第　七　章", "第　八　章", "第　九　章", "第　十　章"});
    return table;
}

const ChapterTable &doctrineChapters()
{
    static const ChapterTable table = makeTable(
        {172, 329, 479, 613, 741, 842, 981, 1122, 1237, 1353},
        {"第一章", "第二章", "第三章", "第四章", "第五章", "第六章", "第七章", "第八章", "第九章", "第十章"});
    return table;
}

namespace {

// Reads one line ahead so that a full line can be tested together with the line after it. n is the
// number of the line read last, so a hit on the first line is recorded as 2. The file's last line
// is never tested itself; it serves only as the next line of the one before it. A file with a
// single line therefore yields no hits.
SearchOutcome lineSearchIn(common::TextReader &reader, const QString &term, std::vector<LineHit> &hits,
                           int capacity = kHitCapacity)
{
    QString current = reader.readLine();
    int n = 1;
    while (!reader.atEnd()) {
        const QString next = reader.readLine();
        ++n;
        bool hit = false;
        if (current.size() < 32) {
            hit = current.contains(term);
        } else {
            // A full line is searched with the next, since a word may run on;
            // the line is credited when the term starts in it, whatever its
            // length (half-width characters make a line of 66 bytes longer
            // than 33 characters).
            const qsizetype p = (current + next).indexOf(term) + 1;
            // p is the 1-based start of the term in the joined text. In a 33-character line, a
            // start at 33 counts as a hit; a start at 34 lies in the next line and is left for
            // that line's own test.
            hit = p > 0 && p <= current.size();
        }
        if (hit) {
            // The capacity is tested before the push, so with the default of 1001 the 1002nd hit
            // fails the search and leaves 1001 hits in the vector.
            if (int(hits.size()) >= capacity)
                return SearchOutcome::Failed;
            hits.push_back({current.leftJustified(kHitLineWidth, u' '), n});
        }
        current = next;
    }
    return hits.empty() ? SearchOutcome::NothingFound : SearchOutcome::Found;
}

// k counts lines since the last empty line, so each block's first line becomes its title. At an
// empty line, k is set to -1, so the append and increment that follow bring it back to 0 for the
// next line. A later block's text therefore begins with the CR LF of that empty line. A final
// block with no empty line after it is never tested.
SearchOutcome anecdoteSearchIn(common::TextReader &reader, const QString &term, std::vector<AnecdoteHit> &hits,
                               int capacity = kHitCapacity)
{
    QString joined, block, title;
    int k = 0;
    while (!reader.atEnd()) {
        const QString line = reader.readLine();
        if (k == 0)
            title = line;
        if (line.isEmpty()) {
            if (joined.contains(term)) {
                if (int(hits.size()) >= capacity)
                    return SearchOutcome::Failed;
                hits.push_back({title, block});
            }
            joined.clear();
            block.clear();
            k = -1;
        }
        joined += line;
        block += line + kCrLf;
        ++k;
    }
    return hits.empty() ? SearchOutcome::NothingFound : SearchOutcome::Found;
}

} // namespace

SearchOutcome lineSearch(const QString &lmoPath, const QString &term, std::vector<LineHit> &hits)
{
    hits.clear();
    common::TextReader reader;
    if (!openGeneratedText(reader, lmoPath))
        return SearchOutcome::Failed;
    return lineSearchIn(reader, term, hits);
}

SearchOutcome lineSearchText(const QByteArray &text, const QString &term, std::vector<LineHit> &hits, int capacity)
{
    hits.clear();
    common::TextReader reader(text);
    return lineSearchIn(reader, term, hits, capacity);
}

SearchOutcome anecdoteSearch(const QString &lmoPath, const QString &term, std::vector<AnecdoteHit> &hits)
{
    hits.clear();
    common::TextReader reader;
    if (!openGeneratedText(reader, lmoPath))
        return SearchOutcome::Failed;
    return anecdoteSearchIn(reader, term, hits);
}

SearchOutcome anecdoteSearchText(const QByteArray &text, const QString &term, std::vector<AnecdoteHit> &hits,
                                 int capacity)
{
    hits.clear();
    common::TextReader reader(text);
    return anecdoteSearchIn(reader, term, hits, capacity);
}

// Adds blanks numbering 35 less the trimmed length after the stored line, whose padding is kept. A
// 33-character stored line with 20 characters before its blanks gains 15, so the label follows
// after 48 characters.
QString biographyListItem(const LineHit &hit, const ChapterTable &chapters)
{
    const int length = int(common::trimTrailingBlanks(hit.line).size());
    return hit.line + QString(qMax(0, 35 - length), u' ') + QStringLiteral("（")
        + chapters.labels[size_t(chapters.chapterOf(hit.number) - 1)] + QStringLiteral("）");
}

QString doctrineListItem(const LineHit &hit, const ChapterTable &chapters, bool withChapter)
{
    if (!withChapter)
        return hit.line;
    return QStringLiteral("（") + chapters.labels[size_t(chapters.chapterOf(hit.number) - 1)] + QStringLiteral("）")
        + hit.line;
}

namespace {

QString chapterTextIn(common::TextReader &reader, const ChapterTable &chapters, int chapter)
{
    const QString &heading = chapters.headings[size_t(chapter - 1)];
    QString line;
    bool found = false;
    while (!reader.atEnd()) {
        line = reader.readLine();
        if (line.contains(heading)) {
            found = true;
            break;
        }
    }
    if (!found)
        return QString();
    QString text;
    // Chapters 1 to 9 stop before the line holding the next heading, or at the end of the file, in
    // which case the last line is kept. For chapter 10, a heading on the file's final line gives
    // empty text.
    if (chapter < 10) {
        const QString &nextHeading = chapters.headings[size_t(chapter)];
        for (;;) {
            text += line + kCrLf;
            if (reader.atEnd())
                break;
            line = reader.readLine();
            if (line.contains(nextHeading))
                break;
        }
        return text;
    }
    // The last chapter runs to the end of the file, without the line read last.
    while (!reader.atEnd()) {
        text += line + kCrLf;
        line = reader.readLine();
    }
    return text;
}

} // namespace

QString chapterText(const QString &lmoPath, const ChapterTable &chapters, int chapter)
{
    common::TextReader reader;
    if (chapter < 1 || chapter > 10 || !openGeneratedText(reader, lmoPath))
        return QString();
    return chapterTextIn(reader, chapters, chapter);
}

QString chapterTextOf(const QByteArray &text, const ChapterTable &chapters, int chapter)
{
    if (chapter < 1 || chapter > 10)
        return QString();
    common::TextReader reader(text);
    return chapterTextIn(reader, chapters, chapter);
}

std::optional<QString> wholeText(const QString &path)
{
    common::TextReader reader;
    if (!openGeneratedText(reader, path))
        return std::nullopt;
    QString text;
    while (!reader.atEnd())
        text += reader.readLine() + kCrLf;
    return text;
}

// The folder argument is trimmed in place and gains a trailing separator if anything remains. The
// term "ABCDEFGH" with item 3 gives the name "ABCDEF 3.TXT". The no-value case is left to
// common::exportPath.
std::optional<QString> bookExportPath(QString &folder, const QString &term, std::optional<int> item)
{
    folder = common::trimBlanks(folder);
    if (!folder.isEmpty())
        folder = common::withTrailingSeparator(folder);
    const QString name = term.left(6);
    return common::exportPath(folder,
                              name + (item ? QStringLiteral(" %1").arg(*item) : QString()) + QStringLiteral(".TXT"));
}

} // namespace biography
