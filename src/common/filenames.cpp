/*
 * Checks whether a name can serve as one file's name in any folder, and joins an export folder
 * with such a name.
 */
#include "common/filenames.h"

#include "common/blanks.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace common {

namespace {
constexpr qsizetype kLongestName = 255;
} // namespace

bool isSafeFileName(const QString &fileName)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    // Rejects blank names and any ".." anywhere in the name, so "a..b" is refused too.
    if (trimBlanks(fileName).isEmpty() || fileName.contains(QStringLiteral("..")))
        return false;
    for (QChar c : fileName) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || forbidden.contains(c))
            return false;
    }
    // The device names Windows opens in place of a file, whatever extension
    // follows them: a copy of these files must stay usable there.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9¹²³]|LPT[1-9¹²³]) *(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (device.match(fileName).hasMatch())
        return false;
    // The name must fit in 255 bytes both in the local file name encoding and in UTF-8. For
    // example, 100 kana take 300 bytes in UTF-8 and are refused.
    return QFile::encodeName(fileName).size() <= kLongestName && fileName.toUtf8().size() <= kLongestName;
}

QString withTrailingSeparator(const QString &folder)
{
    const QString separator = QDir::separator();
    return folder.endsWith(separator) ? folder : folder + separator;
}

std::optional<QString> exportPath(const QString &folder, const QString &fileName)
{
    if (trimBlanks(folder).isEmpty() || !isSafeFileName(fileName))
        return std::nullopt;
    return withTrailingSeparator(folder) + fileName;
}

} // namespace common
