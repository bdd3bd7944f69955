#include "foldersetting.h"

#include "blanks.h"
#include "recordfile.h"

#include <QFile>
#include <QSaveFile>

namespace settings {

FolderSetting readFolderSetting(const QString &path)
{
    common::RecordFile file(path, kFolderRecordLength);
    FolderSetting setting;
    if (!file.open())
        return setting;
    setting.folder = common::trimBlanks(file.read(1).wholeText(0, kFolderRecordLength));
    setting.fileSize = QFile(path).size();
    return setting;
}

bool writeFolderSetting(const QString &path, const QString &folder)
{
    QByteArray bytes;
    {
        QFile old(path);
        if (old.open(QIODevice::ReadOnly))
            bytes = old.readAll();
    }
    const QByteArray record = common::encodeField(common::trimBlanks(folder), kFolderRecordLength);
    if (bytes.size() < kFolderRecordLength)
        bytes = record;
    else
        bytes.replace(0, kFolderRecordLength, record);
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace settings
