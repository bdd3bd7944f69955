/*
 * Keeps an export folder in fixed 20-byte records in code page 932. Record 1 holds it blank-filled
 * or cut, and a longer folder is also written whole across the records that follow. The reader
 * rebuilds record 1 from the long form with encodeField, the same call the writer uses, and takes
 * the long form only while the two agree.
 */
#include "settings/foldersetting.h"

#include "common/blanks.h"
#include "common/cp932.h"
#include "common/recordfile.h"
#include "common/safefile.h"

#include <QFileInfo>

namespace settings {

namespace {
// Longer paths than this are not paths any system takes.
constexpr qint64 kLongestFolderBytes = 4096;
} // namespace

FolderSetting readFolderSetting(const QString &path)
{
    common::RecordFile file(path, kFolderRecordLength);
    if (!file.open())
        return {};
    return readFolderSetting(file);
}

FolderSetting readFolderSetting(const common::RecordFile &file)
{
    FolderSetting setting;
    setting.folder = common::trimBlanks(file.read(1).wholeText(0, kFolderRecordLength));
    const qint64 records = file.recordCount();
    setting.fileSize = file.size();
    // The limit is 4096 bytes plus record 1 and one record of padding, so at most 206 records; a
    // larger file is read from record 1 only.
    if (records > 1 && records * kFolderRecordLength <= kLongestFolderBytes + 2 * kFolderRecordLength) {
        QByteArray rest;
        for (qint64 n = 2; n <= records; ++n)
            rest += file.read(n).field(0, kFolderRecordLength);
        const QString whole = common::trimBlanks(common::cp932::decode(rest));
        // Only record 1 exactly as this folder writes it: one rewritten
        // elsewhere to a shorter folder that happens to begin the same way
        // is the folder meant.
        const QByteArray first = file.read(1).field(0, kFolderRecordLength);
        if (!setting.folder.isEmpty() && common::cp932::encode(whole).size() > kFolderRecordLength
            && first == common::encodeField(whole, kFolderRecordLength))
            setting.folder = whole;
    }
    return setting;
}

bool isStorableFolder(const QString &folder)
{
    const QString trimmed = common::trimBlanks(folder);
    return common::cp932::canEncode(trimmed) && common::cp932::encode(trimmed).size() <= kLongestFolderBytes;
}

bool writeFolderSetting(const QString &path, const QString &folder)
{
    if (!isStorableFolder(folder))
        return false;
    const QString trimmed = common::trimBlanks(folder);
    QByteArray bytes = common::encodeField(trimmed, kFolderRecordLength);
    const QByteArray whole = common::cp932::encode(trimmed);
    if (whole.size() > kFolderRecordLength) {
        // For a 45-byte folder, padded = (45 + 19) / 20 * 20 = 60, so the file holds 20 + 60
        // bytes, four records.
        const qsizetype padded = (whole.size() + kFolderRecordLength - 1) / kFolderRecordLength * kFolderRecordLength;
        bytes += whole + QByteArray(padded - whole.size(), ' ');
    }
    return common::replaceFile(path, bytes);
}

} // namespace settings
