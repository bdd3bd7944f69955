#pragma once

#include <QString>

class QLineEdit;
class QListWidget;

namespace testsupport {

// A mouse click on row `row` of a list, scrolled into view first.
void clickRow(QListWidget *list, int row);
// Text put into a box as an input method would, then Enter.
void enterText(QLineEdit *box, const QString &text);

} // namespace testsupport
