#pragma once

#include <QString>

namespace settings {

// The export folder kept as record 1 (20 bytes) of a settings file.
constexpr int kFolderRecordLength = 20;

struct FolderSetting
{
    QString folder;       // blanks at both ends removed
    qint64 fileSize = 0;  // of the settings file as found
};

// Reads record 1; a missing file is created empty, as record access does.
FolderSetting readFolderSetting(const QString &path);

// Writes `folder` as record 1, blank-filled or cut to 20 bytes. The file is
// replaced whole, so a failed write leaves the old setting as it was.
bool writeFolderSetting(const QString &path, const QString &folder);

} // namespace settings
