#pragma once

#include <QString>

namespace common {

// "Trim" of the data: half-width blanks only. The ideographic space U+3000
// is text, as it is in every field of the corpora.
QString trimBlanks(const QString &text);
QString trimTrailingBlanks(const QString &text);

} // namespace common
