#pragma once

#include "common/datafolderchoice.h"

namespace songnotes {

// The program's name, version, description, data files and largest layout
// (twips at 100 %: the page viewer with four lines of commentary under the page).
inline common::ProgramInfo about()
{
    return {QStringLiteral("tavlen1_2"), QStringLiteral("1.2"),
            QStringLiteral("Tavlen：お歌の段ごとの表示と解説"),
            {QStringLiteral("tavlen.lmo"), QStringLiteral("tavlen1_2.txt"), QStringLiteral("wendik.jtn")},
            QSize(11100, 10535)};
}

} // namespace songnotes
