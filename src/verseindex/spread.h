#pragma once

#include "verseindex/vrdbk1.h"

#include <QString>

#include <array>
#include <optional>

namespace verseindex {

constexpr std::array<int, 4> kRunOverPages = {297, 299, 347, 369};

// What a page viewer shows for one spread: the captions of Label1..Label32,
// the verse number (as stored) of each of the eight slots, and the part of
// the last page header shown.
struct Spread
{
    std::array<QString, 33> labels; // [1..32]
    std::array<QString, 9> slotBan; // [1..8]
    std::array<QString, 9> slotGou; // [1..8]: the part of each slot's own verse
    QString pageGou;
    int currentPage = 0; // after the display: the second page, or 1
};

// The vertical page viewer; `pageGou` is the part shown before, kept when the
// spread shows no part heading.
Spread verticalSpread(const VRDBK1 &module, int currentPage, const QString &pageGou = QString());
Spread romanizedSpread(const VRDBK1 &module, int currentPage);

int nextSpreadPage(int currentPage);
int previousSpreadPage(int currentPage);

// The page of a verse from PAG2.vdx; no value for a pair that is no verse or
// a page that is no page of the edition.
std::optional<int> pageOfVerse(const VRDBK1 &module, int part, int verse);

// The commentary pane for a verse-number click: the kanji rendering and the
// commentary of verse `ban` of part `gou` (the part stored with the clicked
// verse: a spread may show two parts); empty for 0 or no verse.
QString verseCommentary(const VRDBK1 &module, const QString &gou, int ban);

} // namespace verseindex
