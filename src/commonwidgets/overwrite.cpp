/*
 * Lets a command write a path when nothing exists there, and otherwise asks the user, naming only
 * the file.
 */
#include "commonwidgets/overwrite.h"

#include "common/safefile.h"
#include "commonwidgets/uiservices.h"

#include <QFileInfo>

namespace common {

bool mayReplace(QWidget *parent, const QString &path, const QString &title)
{
    if (fileKindAt(path) == FileKind::Missing)
        return true;
    return ui().confirm(parent, QFileInfo(path).fileName() + QStringLiteral("は既にあります。置き換えますか？"), title);
}

} // namespace common
