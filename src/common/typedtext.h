#pragma once

#include <QString>
#include <QStringView>

namespace common {

// Text typed into a search or lookup box as the searches take it. Input
// methods on Linux and macOS type JIS forms (〜 − ‖ — ¢ £ ¬) that code page
// 932 text never holds; they become the forms the data hold (～ － ∥ ― ￠ ￡ ￢).
QString typedTerm(QStringView text);

// Whether typed text holds nothing but blanks (half-width, ideographic or
// tabs): a box holding only these searches nothing.
bool isOnlyBlanks(QStringView text);

} // namespace common
