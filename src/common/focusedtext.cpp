/*
 * Gives the text selected in the focused widget of `window` when that widget is a line edit, a
 * plain text edit or a rich text edit. There is no value for any other widget, for no focus, or
 * for a null window, so an empty selection can be told apart from having no text field.
 */
#include "common/focusedtext.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace common {

std::optional<QString> focusedSelection(const QWidget *window)
{
    const QWidget *focus = window ? window->focusWidget() : nullptr;
    if (const auto *line = qobject_cast<const QLineEdit *>(focus))
        return line->selectedText();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(focus))
        return plain->textCursor().selectedText().replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    if (const auto *rich = qobject_cast<const QTextEdit *>(focus))
        return rich->textCursor().selectedText().replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return std::nullopt;
}

} // namespace common
