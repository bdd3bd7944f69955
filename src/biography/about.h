#pragma once

#include "commonwidgets/datafolderchoice.h"
#include "glossary/glossaryfile.h"
#include "glossary/windowplace.h"

namespace biography {

// The program's name, version, description, data files and largest layout (twips at 100 %: the main
// window and the glossary window; and the glossary window it opens, where it stands).
inline common::ProgramInfo about()
{
    return {
        QStringLiteral("Lumo35"),
        QStringLiteral("3.5"),
        QStringLiteral("Brelin・Korvan篇検索：伝記と逸話の検索"),
        {QStringLiteral("brelin2.ran"), QStringLiteral("brelin.lmo"), QStringLiteral("Korvan.krv"),
         QStringLiteral("korvan.lmo"), QStringLiteral("LUMO.DIR"), QStringLiteral("LUMO35.TXT"),
         glossary::kGlossaryFile},
        QSize(12240, 8595).expandedTo(glossary::windowExtentTwips()),
        {{QStringLiteral("search"), QStringLiteral("TERM"), QStringLiteral("search the biography (Brelin篇) for TERM")},
         {QStringLiteral("anecdotes"), QString(), QStringLiteral("search the anecdotes (Korvan篇) instead")},
         {QStringLiteral("row"), QStringLiteral("N"), QStringLiteral("then show hit N (from 1)")}}};
}

} // namespace biography
