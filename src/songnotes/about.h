#pragma once

#include "commonwidgets/datafolderchoice.h"
#include "glossary/glossaryfile.h"
#include "glossary/windowplace.h"

namespace songnotes {

// The glossary window of this program is taller than the others'.
constexpr QSize kGlossaryOuterTwips{11070, 8940};

// The program's name, version, description, data files and largest layout (twips at 100 %: the page
// viewer with four lines of commentary under the page; and the glossary window it opens, where it
// stands).
inline common::ProgramInfo about()
{
    return {QStringLiteral("tavlen1_2"),
            QStringLiteral("1.2"),
            QStringLiteral("Tavlen：お歌の段ごとの表示と解説"),
            {QStringLiteral("tavlen.lmo"), QStringLiteral("tavlen1_2.txt"), glossary::kGlossaryFile},
            QSize(11100, 10535).expandedTo(glossary::windowExtentTwips(kGlossaryOuterTwips)),
            {{QStringLiteral("section"), QStringLiteral("N"),
              QStringLiteral("section N: 0 the opening, 1-12 一の段-十二の段, 13 part four")}}};
}

} // namespace songnotes
