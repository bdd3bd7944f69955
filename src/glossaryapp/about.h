#pragma once

#include "commonwidgets/datafolderchoice.h"
#include "glossary/glossaryfile.h"

namespace glossaryapp {

// The program's name, version, description, data files and largest layout
// (twips at 100 %: the main window).
inline common::ProgramInfo about()
{
    return {QStringLiteral("wendik30"),
            QStringLiteral("3.0"),
            QStringLiteral("Halvenn教用語集"),
            {glossary::kGlossaryFile, QStringLiteral("wendik30.TXT")},
            QSize(11850, 9930),
            {{QStringLiteral("term"), QStringLiteral("TERM"), QStringLiteral("search the headwords for TERM")},
             {QStringLiteral("fulltext"), QStringLiteral("TERM"), QStringLiteral("search the full text for TERM")},
             {QStringLiteral("row"), QStringLiteral("N"), QStringLiteral("then show entry N (from 1)")}}};
}

} // namespace glossaryapp
