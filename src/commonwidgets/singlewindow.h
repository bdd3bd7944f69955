#pragma once

#include <QPointer>
#include <QWidget>

namespace common {

// Shows a modeless window that exists at most once: an open one is raised
// and activated, otherwise `create` makes it. The window is destroyed when
// it closes, which clears `window`.
template <class W, class Create>
W *showOnce(QPointer<W> &window, Create create)
{
    if (!window) {
        window = create();
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace common
