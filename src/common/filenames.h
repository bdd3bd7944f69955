#pragma once

#include <QString>

namespace common {

// Whether user text can stand in a file name without naming another folder:
// no separator of any platform, no "..", no control character and none of
// the characters that file names cannot hold on some platform, and no
// device name (CON, NUL, ...).
bool isSafeFileNamePart(const QString &text);

// `folder` ending with the platform's separator.
QString withTrailingSeparator(const QString &folder);

} // namespace common
