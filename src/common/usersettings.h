#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

namespace common {

// What is kept per user and program outside the data folder: the data folder
// itself, the zoom, answers to questions asked once.
inline QSettings userSettings(const QString &program)
{
    return QSettings(QStringLiteral("scripture-suite"), program);
}

// Stores `value` under `key` in the user's settings of `program`. Nothing is
// written, and false, when the settings file or its folder is a link or the
// file is not a regular file: it is never written through.
bool storeUserSetting(const QString &program, const QString &key, const QVariant &value);

} // namespace common
