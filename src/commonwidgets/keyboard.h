#pragma once

class QApplication;
class QWidget;

namespace common {

// What every window of the programs does for a reader who uses the keyboard
// or a screen reader, installed once for the application:
// - Tab and Shift+Tab leave a multi-line text box (no tab is ever typed
//   into a shown text);
// - Escape closes a child window (any window but the main one) as its
//   close command does;
// - each window remembers the text box that had the focus last, for the
//   commands that act on "the focused text" after a menu took the focus.
void installKeyboardPolicies(QApplication &app);

// The program's main window, which Escape never closes.
void markMainWindow(QWidget *window);

// The text box of `window` that had the focus last (a one-line or
// multi-line box), or null.
QWidget *lastTextBox(const QWidget *window);

} // namespace common
