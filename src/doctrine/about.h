#pragma once

#include "commonwidgets/datafolderchoice.h"
#include "glossary/glossaryfile.h"
#include "glossary/windowplace.h"

namespace doctrine {

// The program's name, version, description, data files and largest layout (twips at 100 %: the main
// window and the glossary window; and the glossary window it opens, where it stands).
inline common::ProgramInfo about()
{
    return {QStringLiteral("rimdal22"),
            QStringLiteral("2.2"),
            QStringLiteral("Halvenn教教典検索"),
            {QStringLiteral("Halvenn教典.ran"), QStringLiteral("rimdal.lmo"), QStringLiteral("rimdal22.TXT"),
             glossary::kGlossaryFile},
            QSize(12930, 8595).expandedTo(glossary::windowExtentTwips()),
            {{QStringLiteral("search"), QStringLiteral("TERM"), QStringLiteral("search the doctrine book for TERM")},
             {QStringLiteral("row"), QStringLiteral("N"), QStringLiteral("then show hit N (from 1)")}}};
}

} // namespace doctrine
