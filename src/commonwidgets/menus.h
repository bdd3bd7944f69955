#pragma once

#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace common {

// A menu command named as the window designs name it, for tests and readers.
// `owner` is a menu bar or a menu.
QAction *addCommand(QWidget *owner, const char *name, const QString &caption);
QMenu *addSubmenu(QWidget *owner, const char *name, const QString &caption);

} // namespace common
