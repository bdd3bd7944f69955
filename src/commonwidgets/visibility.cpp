/*
 * Shows or hides each widget of a braced list in turn; every pointer in the list must be non-null.
 */
#include "commonwidgets/visibility.h"

#include <QWidget>

namespace common {

void showAll(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *w : widgets)
        w->show();
}

void hideAll(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *w : widgets)
        w->hide();
}

} // namespace common
