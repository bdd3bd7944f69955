#include "commonwidgets/focusedtext.h"

#include "commonwidgets/keyboard.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace common {

std::optional<QString> focusedSelection(const QWidget *window)
{
    const QWidget *focus = window ? window->focusWidget() : nullptr;
    // A menu bar or a button that took the focus is not what the command
    // means: the text box that had it last is.
    if (window && !qobject_cast<const QLineEdit *>(focus) && !qobject_cast<const QPlainTextEdit *>(focus)
        && !qobject_cast<const QTextEdit *>(focus)) {
        if (const QWidget *last = lastTextBox(window))
            focus = last;
    }
    if (const auto *line = qobject_cast<const QLineEdit *>(focus))
        return line->selectedText();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(focus))
        return plain->textCursor().selectedText().replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    if (const auto *rich = qobject_cast<const QTextEdit *>(focus))
        return rich->textCursor().selectedText().replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return std::nullopt;
}

} // namespace common
