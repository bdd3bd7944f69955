#pragma once

#include "commonwidgets/datafolderchoice.h"
#include "glossary/glossaryfile.h"
#include "glossary/windowplace.h"

namespace directions {

// The program's name, version, description, data files and largest layout (twips at 100 %: the
// search view with ten hits and the initial-settings window; and the glossary window it opens,
// where it stands).
inline common::ProgramInfo about()
{
    return {
        QStringLiteral("pellor4_2"),
        QStringLiteral("4.2"),
        QStringLiteral("Pellor検索：お指図の全文検索"),
        {QStringLiteral("pellor.pel"), QStringLiteral("DIR.PEL"), QStringLiteral("pellor4_2.txt"),
         glossary::kGlossaryFile},
        QSize(10000, 8000).expandedTo(glossary::windowExtentTwips()),
        {{QStringLiteral("search"), QStringLiteral("TERM"), QStringLiteral("search TERM as typed into the search box")},
         {QStringLiteral("row"), QStringLiteral("N"), QStringLiteral("then choose hit N of the set (from 1)")}}};
}

} // namespace directions
