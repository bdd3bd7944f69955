#pragma once

#include "common/datafolder.h"

#include <QFileInfo>
#include <QString>

namespace glossary {

// The glossary of every program, in the data folder.
inline const QString kGlossaryFile = QStringLiteral("wendik.jtn");

inline QString glossaryPath()
{
    return common::dataFilePath(kGlossaryFile);
}

// Whether the data folder holds the glossary (what the glossary window and
// wendik30 ask before they open it).
inline bool glossaryFileExists()
{
    return QFileInfo::exists(glossaryPath());
}

// What every program says when the glossary is not there.
inline QString missingGlossaryMessage()
{
    return QStringLiteral("辞書ファイル(wendik.jtn)がありません");
}

} // namespace glossary
