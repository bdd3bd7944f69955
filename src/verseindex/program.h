#pragma once

#include "vrdbk1.h"

#include "glossaryhost.h"

namespace verseindex {

// What the windows of the verse index share while the program runs.
struct Program
{
    VRDBK1 module;
    glossary::GlossaryHost glossary{glossary::JitenConfig()};
};

} // namespace verseindex
