#include "textbox.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace common {

void showText(QPlainTextEdit *box, const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setPlainText(shown);
}

QString boxText(const QPlainTextEdit *box)
{
    QString text = box->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

void selectInBox(QPlainTextEdit *box, qsizetype start, qsizetype length)
{
    // The box holds LF where the text has CR LF: each line end before the
    // selection moves it one place to the front.
    const QString text = boxText(box);
    const auto shift = [&](qsizetype pos) {
        return pos - text.left(pos).count(QStringLiteral("\r\n"));
    };
    QTextCursor cursor(box->document());
    cursor.setPosition(int(shift(start)));
    cursor.setPosition(int(shift(start + length)), QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    box->setFocus();
}

} // namespace common
