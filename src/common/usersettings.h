#pragma once

#include <QSettings>
#include <QString>

namespace common {

// What is kept per user and program outside the data folder: the data folder
// itself, the zoom, answers to questions asked once.
inline QSettings userSettings(const QString &program)
{
    return QSettings(QStringLiteral("scripture-suite"), program);
}

} // namespace common
