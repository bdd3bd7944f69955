/*
 * Adds menu commands and submenus with object names taken from `name`, so they can be found by
 * name. addSubmenu names the submenu's menu action; for an owner that is neither a menu bar nor a
 * menu, it returns null.
 */
#include "commonwidgets/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace common {

QAction *addCommand(QWidget *owner, const char *name, const QString &caption)
{
    QAction *action = owner->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QMenu *addSubmenu(QWidget *owner, const char *name, const QString &caption)
{
    QMenu *menu = nullptr;
    if (auto *bar = qobject_cast<QMenuBar *>(owner))
        menu = bar->addMenu(caption);
    else if (auto *parent = qobject_cast<QMenu *>(owner))
        menu = parent->addMenu(caption);
    if (menu)
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

} // namespace common
