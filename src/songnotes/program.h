#pragma once

#include "songnotes/vrdbk1.h"

#include "songnotes/about.h"

#include "glossary/glossaryhost.h"

namespace songnotes {

inline glossary::JitenConfig songGlossaryConfig()
{
    glossary::JitenConfig c;
    c.searchFontPoints = 9;
    c.outerSize = kGlossaryOuterTwips;
    return c;
}

// What the windows of the song reader share while the program runs.
struct Program
{
    explicit Program(const common::DataFolder &dataFolder)
        : folder(dataFolder)
        , glossary(dataFolder, songGlossaryConfig())
    {
    }

    common::DataFolder folder;
    VRDBK1 module;
    glossary::GlossaryHost glossary;
};

} // namespace songnotes
