#pragma once

#include "commonwidgets/datafolderchoice.h"
#include "glossary/glossaryfile.h"
#include "glossary/windowplace.h"
#include "verseindex/vrdbk1.h"

namespace verseindex {

// The program's name, version, description, data files and largest layout (twips at 100 %: the
// widest row of the verse lookup, and the page viewer with four lines of commentary under the page;
// and the glossary window it opens, where it stands).
inline common::ProgramInfo about()
{
    return {QStringLiteral("wvrdbk62"),
            QStringLiteral("6.2"),
            QStringLiteral("Veridan索引：お歌の頁表示、号番と上下の句による索引、用語検索、解説"),
            {kKanaFile, kKanjiFile, kRomajiFile, kEnglishFile, kPageFile, kVersePageFile, kUpperIndexFile,
             kLowerIndexFile, kCommentaryFile, kSettingsFile, kManualFile, glossary::kGlossaryFile},
            QSize(13700, 10775).expandedTo(glossary::windowExtentTwips()),
            {{QStringLiteral("verse"), QStringLiteral("P-V"),
              QStringLiteral("verse V of part P with its commentary (何号何番)")}}};
}

} // namespace verseindex
