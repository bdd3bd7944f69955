#pragma once

class QWidget;

namespace common {

// Makes the suite's own controls known to screen readers: a vertical label
// reads as its text (a button when it can be clicked), a clickable label is
// a button named by its text, a title picture is a graphic named by its
// title, and a spread of vertical labels reads right to left, column by
// column, as the page is read. Installed once; the controls call it.
void installAccessibility();

// The children of `container` read right to left, each column top to
// bottom, as a page of vertical text is read.
void readRightToLeft(QWidget *container);

} // namespace common
