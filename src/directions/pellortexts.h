#pragma once

#include "common/cp932.h"

#include <QString>

// Texts of the directions window, shared by the files that make it up.
namespace directions::texts {

inline const QString kCorpus = QStringLiteral("pellor.pel");
inline const QString kSettingsFile = QStringLiteral("DIR.PEL");
inline const QString kManual = QStringLiteral("pellor4_2.txt");
inline const QString kNotSearched = QStringLiteral("検索されていません");
inline const QString kDiskNotReady = QStringLiteral("ディスクが用意されていません");
inline const QString kSearchError = QStringLiteral("検索エラーです");

// The bytes of a file the window writes.
inline QByteArray encoded(const QString &text)
{
    return common::cp932::encode(text);
}

} // namespace directions::texts
