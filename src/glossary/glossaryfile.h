#pragma once

#include "common/datafolder.h"

#include <QFileInfo>
#include <QString>

namespace glossary {

// The glossary of every program, in the data folder.
inline const QString kGlossaryFile = QStringLiteral("wendik.jtn");

inline QString glossaryPath(const common::DataFolder &folder)
{
    return folder.filePath(kGlossaryFile);
}

// Whether the data folder holds the glossary (what the glossary window and
// wendik30 ask before they open it).
inline bool glossaryFileExists(const common::DataFolder &folder)
{
    return QFileInfo::exists(glossaryPath(folder));
}

// What every program says when the glossary is not there.
inline QString missingGlossaryMessage()
{
    return QStringLiteral("辞書ファイル(wendik.jtn)がありません");
}

} // namespace glossary
