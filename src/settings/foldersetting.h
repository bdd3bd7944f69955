#pragma once

#include <QString>

namespace common {
class RecordFile;
}

namespace settings {

// The export folder kept as record 1 (20 bytes) of a settings file.
constexpr int kFolderRecordLength = 20;

struct FolderSetting
{
    QString folder;      // blanks at both ends removed
    qint64 fileSize = 0; // of the settings file as found
};

// Reads the folder; a missing file is created empty, as record access does.
// Record 1 holds the folder cut to 20 bytes. A longer folder is kept whole
// in the records after it, and is used when record 1 is exactly its first
// 20 bytes (so a file whose record 1 was rewritten elsewhere reads as
// record 1 says).
FolderSetting readFolderSetting(const QString &path);
// The same from records already open (in memory, say).
FolderSetting readFolderSetting(const common::RecordFile &file);

// Whether `folder` can be stored at all: code page 932 holds every character.
bool isStorableFolder(const QString &folder);

// Writes `folder` as record 1, blank-filled or cut to 20 bytes, and a folder
// longer than that whole in the records after it. The file is replaced whole,
// so a failed write leaves the old setting as it was. False, and nothing
// written, for a folder that isStorableFolder() refuses.
bool writeFolderSetting(const QString &path, const QString &folder);

} // namespace settings
