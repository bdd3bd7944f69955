#pragma once

#include <QList>

class QAction;

namespace common {

// A change of a window's menu commands: which become enabled or disabled,
// shown or hidden. Commands not named keep their state.
struct CommandState
{
    QList<QAction *> enable = {};
    QList<QAction *> disable = {};
    QList<QAction *> show = {};
    QList<QAction *> hide = {};
};

void applyCommands(const CommandState &state);

// Enables `commands` when `on`, else disables them.
void enableCommands(const QList<QAction *> &commands, bool on);

} // namespace common
