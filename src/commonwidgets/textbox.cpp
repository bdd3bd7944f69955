#include "commonwidgets/textbox.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace common {

void showText(QPlainTextEdit *box, const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Breaking a line of tens of thousands of characters at word boundaries
    // takes Qt minutes; such a line (a damaged file) is broken anywhere.
    qsizetype longest = 0;
    for (qsizetype start = 0; start < shown.size();) {
        qsizetype end = shown.indexOf(u'\n', start);
        if (end < 0)
            end = shown.size();
        longest = qMax(longest, end - start);
        start = end + 1;
    }
    box->setWordWrapMode(longest > 10000 ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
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
    const auto shift = [&](qsizetype pos) { return pos - text.left(pos).count(QStringLiteral("\r\n")); };
    QTextCursor cursor(box->document());
    cursor.setPosition(int(shift(start)));
    cursor.setPosition(int(shift(start + length)), QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    box->setFocus();
}

} // namespace common
