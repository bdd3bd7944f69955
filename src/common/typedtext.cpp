/*
 * Prepares typed search text: converting input forms through cp932, and checking for text of
 * nothing but blanks.
 */
#include "common/typedtext.h"

#include "common/cp932.h"

namespace common {

QString typedTerm(QStringView text)
{
    return cp932::fromTypedText(text);
}

bool isOnlyBlanks(QStringView text)
{
    for (QChar c : text) {
        // 0x3000 is the ideographic space; empty text counts as only blanks.
        if (c != u' ' && c != QChar(0x3000) && c != u'\t')
            return false;
    }
    return true;
}

} // namespace common
