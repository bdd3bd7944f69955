#pragma once

#include <QString>

class QPlainTextEdit;

namespace common {

// Text with CR LF line ends shown in a multi-line box, and read back with
// CR LF, so that positions and copies match the text as the data hold it.
void showText(QPlainTextEdit *box, const QString &text);
QString boxText(const QPlainTextEdit *box);

// Selects `length` characters from `start` (0-based, in the text as read by
// boxText) and gives the box the focus.
void selectInBox(QPlainTextEdit *box, qsizetype start, qsizetype length);

} // namespace common
