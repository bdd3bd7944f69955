#pragma once

#include <functional>

class QListWidget;

namespace common {

// Runs `chosen` with the row the user chooses in `list`: a mouse click on a
// row, and also a keyboard move of the current row (arrows, Page Up/Down,
// Home/End, a typed letter), as a list's click event does on the platform the
// programs come from. Changes made by the program itself (filling, clearing,
// focus) choose nothing.
void onRowChosen(QListWidget *list, std::function<void(int)> chosen);

} // namespace common
