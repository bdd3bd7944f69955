/*
 * Stores one setting at once: it refuses when isWritableName rejects the settings file or its
 * folder is a link, else writes, syncs and reports QSettings' status.
 */
#include "common/usersettings.h"

#include "common/safefile.h"

#include <QFileInfo>

namespace common {

bool storeUserSetting(const QString &program, const QString &key, const QVariant &value)
{
    QSettings settings = userSettings(program);
    const QString path = settings.fileName();
    const QString folder = QFileInfo(path).absolutePath();
    if (!isWritableName(path) || fileKindAt(folder) == FileKind::Link)
        return false;
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace common
