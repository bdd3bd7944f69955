#include "commonwidgets/commandstate.h"

#include <QAction>

namespace common {

// Applies the lists in order: enable, disable, show, hide. An action in both enable and disable
// ends disabled, and one in both show and hide ends hidden.
void applyCommands(const CommandState &state)
{
    enableCommands(state.enable, true);
    enableCommands(state.disable, false);
    for (QAction *a : state.show)
        a->setVisible(true);
    for (QAction *a : state.hide)
        a->setVisible(false);
}

void enableCommands(const QList<QAction *> &commands, bool on)
{
    for (QAction *a : commands)
        a->setEnabled(on);
}

} // namespace common
