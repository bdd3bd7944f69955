#pragma once

#include <QString>

// Texts that several windows show, kept once so they stay the same everywhere.
namespace common {

inline const QString kErrorTitle = QStringLiteral("エラー");
inline const QString kCopiedToClipboard = QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました");
inline const QString kClipboardTitle = QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞ");
inline const QString kNothingFound = QStringLiteral("該当するものがありません");
inline const QString kTooManyHits = QStringLiteral("該当件数が多すぎます");
inline const QString kDeviceNotReady = QStringLiteral("デバイスが用意されていません");
inline const QString kCannotStart = QStringLiteral("エラーです　起動できません");
// A folder or program path that the settings files cannot hold.
inline const QString kPathNotStorable
    = QStringLiteral("このパスには設定ファイルに保存できない文字（シフトJISにない文字など）が含まれています");

} // namespace common
