#pragma once

#include <QString>

#include <optional>

namespace common {

// Whether `fileName` (a whole name, extension included) names one file in a
// folder and nothing else: no separator of any platform, no "..", no control
// character and none of the characters that file names cannot hold on some
// platform, no device name with any extension (CON, COM4.TXT, ...), not empty
// or blank, and no longer than file systems take (255 bytes).
bool isSafeFileName(const QString &fileName);

// `folder` ending with the platform's separator.
QString withTrailingSeparator(const QString &folder);

// The path of `fileName` in an export folder. No value when the folder is
// empty or blank (joined with a separator that would be the root of the file
// system) or the name is not isSafeFileName().
std::optional<QString> exportPath(const QString &folder, const QString &fileName);

} // namespace common
