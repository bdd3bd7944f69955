#pragma once

#include "verseindex/vrdbk1.h"

#include "glossary/glossaryhost.h"

#include <QPointer>

namespace settings {
class FILEDIR;
}

namespace verseindex {

// What the windows of the verse index share while the program runs.
struct Program
{
    explicit Program(const common::DataFolder &folder)
        : module(folder)
        , glossary(folder, glossary::JitenConfig())
    {
    }
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    VRDBK1 module;
    glossary::GlossaryHost glossary;
    // The folder window exists once in the program, whichever term search
    // window opened it, and stays open when that window closes (owned here).
    QPointer<settings::FILEDIR> folderWindow;
};

} // namespace verseindex
