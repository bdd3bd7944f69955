#include "filenames.h"

#include <QDir>
#include <QRegularExpression>

namespace common {

bool isSafeFileNamePart(const QString &text)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    if (text.contains(QStringLiteral("..")))
        return false;
    // Device names that some platforms open in place of a file.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (device.match(text.trimmed()).hasMatch())
        return false;
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || forbidden.contains(c))
            return false;
    }
    return true;
}

QString withTrailingSeparator(const QString &folder)
{
    const QString separator = QDir::separator();
    return folder.endsWith(separator) ? folder : folder + separator;
}

} // namespace common
