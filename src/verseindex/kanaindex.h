#pragma once

#include "common/datafolder.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace verseindex {

enum class Half { Upper = 1, Lower = 2 };

// A kana item of the kana index menus: its menu name, its kana and the rank
// in KAMI.vdx / SIMO.vdx at which verses beginning with it start.
struct KanaItem
{
    const char *name;
    QString kana;
    int start;
};

// The items of "上の句(&K)" and "下の句(&S)" in menu order.
const std::vector<KanaItem> &kanaItems(Half half);

// The list of every verse in the kana order of one half: two lines a verse.
QStringList kanaIndexLines(const common::DataFolder &folder, Half half);

// The line that the list shows at its top for a start rank.
inline int topLineOf(int start)
{
    return 2 * start - 2;
}

} // namespace verseindex
