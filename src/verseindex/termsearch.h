#pragma once

#include "verseindex/vrdbk1.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace verseindex {

enum class Rendering { Kana = 1, Kanji = 2, Romaji = 3, English = 4 };

// Verses whose two fields of `rendering`, at full width and joined, contain
// `term`, in ascending serial order. Romaji and English compare upper-cased;
// the term given is the one searched (see searchTermFor).
std::vector<int> termSearch(const common::DataFolder &folder, Rendering rendering, const QString &term);
// The record file a term search of `rendering` needs when it cannot be read
// (a special file, no permission, larger than a record file may be; missing
// too when files are not created): a search would find nothing in it.
std::optional<QString> unreadableFileFor(const common::DataFolder &folder, Rendering rendering);
// The record file of `rendering` (VRDBK.vdx for kana, and so on).
const QString &recordFileOf(Rendering rendering);
// The term as it is searched and kept: upper-cased for romaji and English.
QString searchTermFor(Rendering rendering, const QString &typed);

// The part and verse numbers of a verse, as its kana record holds them.
struct VerseNumber
{
    int part = 0;
    int verse = 0;
};
VerseNumber verseNumber(const common::DataFolder &folder, int serial);

// The list lines of the hits, three a verse, in the display rendering.
QStringList hitLines(const VRDBK1 &module, const std::vector<int> &hits, Rendering display);
// Hit of list line `row` (0-based), 1-based.
inline int hitOfLine(int row)
{
    return row / 3 + 1;
}

// What a click on a hit shows: the verse in a second rendering and its commentary.
struct HitDetail
{
    QString label;
    QString commentary;
};
HitDetail hitDetail(const VRDBK1 &module, int serial, Rendering display);

// Text blocks of one verse for the clipboard and for the export file.
QString clipboardBlock(const VRDBK1 &module, int serial, Rendering display);
QString fileBlock(const VRDBK1 &module, int serial, Rendering display);

// Edits of the result list at a 1-based position; false (and nothing
// changed) when the edit is refused.
bool removeHit(std::vector<int> &hits, int position);
bool insertPreviousVerse(std::vector<int> &hits, int position);
bool insertNextVerse(std::vector<int> &hits, int position);

// The most hits copied to the clipboard at once.
constexpr int kMaxClipboardHits = 1032;

// The export file for a search term: `folder` gains a trailing separator
// (kept by the caller as the new export folder). No value when the term
// cannot be part of a file name: it must not name another folder.
std::optional<QString> exportFilePath(QString &folder, const QString &searchTerm, Rendering display);
bool writeExport(const VRDBK1 &module, const QString &path, const std::vector<int> &hits, Rendering display);

// Rewrites a pair of typed numbers when either reads as 0: full-width digits
// become digits, every other character "0".
void convertPairDigits(QString &part, QString &verse);

// The part or verse number of an answer of the number-range search: its
// leading decimal number rounded to a whole number ("3.6" is 4, "0.6" is 1).
// No value when the number read is 0 or less (the search beeps and ends).
std::optional<int> rangeNumber(const QString &answer);

} // namespace verseindex
