#pragma once

#include <functional>

class QAbstractItemView;

namespace common {

// Runs `chosen` with the row the user chooses in `list`: a mouse click on a
// row, and also a keyboard move of the current row (arrows, Page Up/Down,
// Home/End, a typed letter), as a list's click event does on the platform the
// programs come from. Changes made by the program itself (filling, clearing,
// focus) choose nothing. From the keyboard: the first ↓, Space, Enter or
// Home after the focus came chooses the row shown as current unless that row
// was chosen already (by a click, a key or showRow(): ↓ then walks on from
// it, also when the window comes back to the front), Space and Enter choose
// the current row again, and the focus stays in the list. A mouse drag
// chooses the row it ends on.
void onRowChosen(QAbstractItemView *list, std::function<void(int)> chosen);

// Shows `row` of `list` as the program's own choice: the current row, in the
// middle of the view, `show` run with it as a click would run it, and then
// the focus in the list, so that the keyboard walks on from there. False
// (and nothing done) when there is no such row.
bool showRow(QAbstractItemView *list, int row, const std::function<void(int)> &show);

} // namespace common
