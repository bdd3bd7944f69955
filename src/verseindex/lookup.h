#pragma once

#include "verseindex/vrdbk1.h"

#include <QString>

namespace verseindex {

// What the lookups say of a part and verse that is no verse.
inline const QString kInvalid = QStringLiteral("無効です");

// The renderings added to a verse in the verse-number lookup.
struct Renderings
{
    bool kanji = false;
    bool romaji = false;
    bool english = false;
};

struct VerseDisplay
{
    QString verseText;  // Text1
    QString commentary; // Text2
};

// The verse of `serial` as the lookup shows it.
VerseDisplay verseDisplay(const VRDBK1 &module, int serial, Renderings renderings);
// The same verse as copied: each added rendering preceded by an empty line,
// the commentary left out.
QString verseCopy(const VRDBK1 &module, int serial, Renderings renderings);

// The lookup box's text as it is read: full-width digits and every dash an
// input method types become plain digits and "-".
QString entryText(const QString &typed);

// A part and verse typed as "5-12".
struct VerseEntry
{
    enum class Kind { NoDash, OutsideTable, NoVerse, Verse };
    Kind kind;
    int serial = 0;
};
VerseEntry readVerseEntry(const VRDBK1 &module, const QString &text);

} // namespace verseindex
