#pragma once

#include "commonwidgets/datafolderchoice.h"
#include "glossary/glossaryfile.h"

namespace crosssearch {

// The window's outer size at 100 %.
inline constexpr QSize kOuterTwips{16620, 11800};

// The program's name, version, description and data files (a folder holding
// any text of the suite is a data folder), and its largest layout.
inline common::ProgramInfo about()
{
    return {QStringLiteral("oudan"),
            QStringLiteral("1.0"),
            QStringLiteral("横断検索：お歌・解説・Tavlen・用語集・お指図・伝記・逸話・教典をまとめて検索"),
            {QStringLiteral("VRDBK.vdx"), QStringLiteral("KAISETSU.VDX"), QStringLiteral("tavlen.lmo"),
             glossary::kGlossaryFile, QStringLiteral("pellor.pel"), QStringLiteral("brelin2.ran"),
             QStringLiteral("brelin.lmo"), QStringLiteral("Korvan.krv"), QStringLiteral("korvan.lmo"),
             QStringLiteral("Halvenn教典.ran"), QStringLiteral("rimdal.lmo")},
            kOuterTwips};
}

} // namespace crosssearch
