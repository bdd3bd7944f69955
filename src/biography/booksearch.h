#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace biography {

constexpr int kHitCapacity = 1001;
constexpr int kHitLineWidth = 33;

// The chapters of a book: the highest hit number of each chapter, the label
// of the hit list and the heading text that starts the chapter in the file.
struct ChapterTable
{
    std::array<int, 10> lastHitNumber;
    std::array<QString, 10> labels;
    std::array<QString, 10> headings;

    // 1..10; hit numbers past the last chapter's range count to the last chapter.
    int chapterOf(int hitNumber) const;
};

const ChapterTable &biographyChapters();
const ChapterTable &doctrineChapters();

// A hit of the line search: the whole line, blank-filled to 33 characters,
// and its hit number (line number plus one).
struct LineHit
{
    QString line;
    int number = 0;
};

// An anecdote that contains the term: its title line and its text as shown.
struct AnecdoteHit
{
    QString title;
    QString text;
};

enum class SearchOutcome { Found, NothingFound, Failed };

// The line search of the biography and the doctrine book over a text file of
// lines of at most 33 characters: a full line is searched together with the
// line after it. More hits than the tables hold, or a file that cannot be
// read, is a failure; `hits` then keeps what it had reached.
SearchOutcome lineSearch(const QString &lmoPath, const QString &term, std::vector<LineHit> &hits);
// The same over the bytes of such a file; `capacity` is the most hits taken
// before the search fails.
SearchOutcome lineSearchText(const QByteArray &text, const QString &term, std::vector<LineHit> &hits,
                             int capacity = kHitCapacity);

// The anecdote search: blocks of lines ended by an empty line, each searched
// with its lines joined without breaks.
SearchOutcome anecdoteSearch(const QString &lmoPath, const QString &term, std::vector<AnecdoteHit> &hits);
SearchOutcome anecdoteSearchText(const QByteArray &text, const QString &term, std::vector<AnecdoteHit> &hits,
                                 int capacity = kHitCapacity);

// List items of the hit lists.
QString biographyListItem(const LineHit &hit, const ChapterTable &chapters);
QString doctrineListItem(const LineHit &hit, const ChapterTable &chapters, bool withChapter);

// The text of one chapter: from the line containing its heading up to the
// line before the next chapter's heading; the last chapter ends before the
// file's last line. Empty when the heading is not found or the file cannot
// be read.
QString chapterText(const QString &lmoPath, const ChapterTable &chapters, int chapter);
// The same from the bytes of such a file.
QString chapterTextOf(const QByteArray &text, const ChapterTable &chapters, int chapter);

// Every line of a text file, each followed by CR LF.
std::optional<QString> wholeText(const QString &path);

// Export file name of the biography program: the export folder (which gains
// a trailing separator), the first six characters of the term, optionally the
// selected item as " n", and ".TXT". No value when the term cannot be part
// of a file name.
std::optional<QString> bookExportPath(QString &folder, const QString &term, std::optional<int> item);

} // namespace biography
