#pragma once

#include <QStringList>

class QListWidget;

namespace common {

// Long lists of one-line rows in one font (hit lists). The view lays its rows
// out without measuring each, so thousands of rows show, page and go in the
// time of the rows on screen; the widest row still sets how far the list
// scrolls sideways, as a list that measures every row does.
void useUniformRows(QListWidget *list);

// Appends `lines` in one insertion (the view lays out once, not once a row).
void addUniformRows(QListWidget *list, const QStringList &lines);

} // namespace common
