/*
 * Draws text one character under another in rows of equal height, and emits clicked on a mouse
 * release inside the widget. characters() splits the text so that a surrogate pair stays one cell.
 * sizeHint and paintEvent both build on characters() and rowPitch, so the hinted height matches
 * the drawn column. setText asks for new geometry, while setAlignment only repaints.
 */
#include "verticallabel.h"

#include <QMouseEvent>
#include <QPainter>

namespace common {

VerticalLabel::VerticalLabel(QWidget *parent)
    : QWidget(parent)
{
}

VerticalLabel::VerticalLabel(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
{
}

void VerticalLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

void VerticalLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QStringList VerticalLabel::characters(const QString &text)
{
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate followed by a low one is one character and takes one row; a lone
        // surrogate gets a row of its own.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.append(text.mid(i, 2));
            ++i;
        } else {
            out.append(QString(text[i]));
        }
    }
    return out;
}

int VerticalLabel::rowPitch() const
{
    // Every row is as tall as the advance of one fixed wide character, so narrow characters never
    // make short rows.
    return QFontMetrics(font()).horizontalAdvance(QChar(0x3042));
}

QSize VerticalLabel::sizeHint() const
{
    const QFontMetrics fm(font());
    const QStringList chars = characters(m_text);
    int width = 0;
    for (const QString &c : chars)
        width = qMax(width, fm.horizontalAdvance(c));
    // The width is the advance of the widest character; the height is one row per character.
    return QSize(width, rowPitch() * int(chars.size()));
}

void VerticalLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}

void VerticalLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const int row = rowPitch();
    const QStringList chars = characters(m_text);
    int y = 0;
    // Example: height 200, rowPitch 16 and five characters: bottom alignment starts at 120,
    // vertical centring at 60, and anything else starts at the top.
    if (m_alignment & Qt::AlignBottom)
        y = height() - row * int(chars.size());
    else if (m_alignment & Qt::AlignVCenter)
        y = (height() - row * int(chars.size())) / 2;
    for (const QString &c : chars) {
        // The horizontal flags of m_alignment place the character across the full width; each
        // character is centred vertically in its own row.
        painter.drawText(QRect(0, y, width(), row),
                         int(m_alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, c);
        y += row;
    }
}

} // namespace common
