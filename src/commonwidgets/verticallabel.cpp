#include "commonwidgets/verticallabel.h"

#include "commonwidgets/accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace common {

VerticalLabel::VerticalLabel(QWidget *parent)
    : QWidget(parent)
{
    installAccessibility();
}

VerticalLabel::VerticalLabel(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
{
    installAccessibility();
}

void VerticalLabel::setClickable(bool clickable)
{
    m_clickable = clickable;
    setFocusPolicy(clickable ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void VerticalLabel::keyPressEvent(QKeyEvent *event)
{
    if (m_clickable
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        Q_EMIT clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void VerticalLabel::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void VerticalLabel::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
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
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.append(text.mid(i, 2));
            ++i;
        } else {
            out.append(QString(text[i]));
        }
    }
    return out;
}

// One em, unrounded: at a zoom where the em is not a whole number of pixels,
// rows of the hinted (rounded up) advance would push the last characters out
// of the label. At whole-pixel sizes it is the advance of a kana.
qreal VerticalLabel::rowPitch() const
{
    if (font().pointSizeF() > 0)
        return font().pointSizeF() * logicalDpiY() / 72.0;
    return QFontMetricsF(font()).horizontalAdvance(QChar(0x3042));
}

qreal VerticalLabel::rowHeight(const QString &character) const
{
    const qreal full = rowPitch();
    // Latin letters and digits stand upright in a full row each, as vertical
    // typesetting sets them: in a half row their tall glyphs overlap.
    if (character.size() == 1 && character[0].unicode() < 0x80 && character[0].isLetterOrNumber())
        return full;
    return QFontMetricsF(font()).horizontalAdvance(character) * 4 < full * 3 ? full / 2.0 : full;
}

QSize VerticalLabel::sizeHint() const
{
    const QFontMetrics fm(font());
    int width = 0;
    qreal height = 0;
    for (const QString &c : characters(m_text)) {
        width = qMax(width, fm.horizontalAdvance(c));
        height += rowHeight(c);
    }
    return QSize(width, qCeil(height));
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
    const QStringList chars = characters(m_text);
    const int total = sizeHint().height();
    qreal y = 0;
    if (m_alignment & Qt::AlignBottom)
        y = height() - total;
    else if (m_alignment & Qt::AlignVCenter)
        y = (height() - total) / 2;
    for (const QString &c : chars) {
        const qreal row = rowHeight(c);
        painter.drawText(QRectF(0, y, width(), row), int(m_alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, c);
        y += row;
    }
    if (hasFocus()) {
        // Where the keyboard is: a frame in the text's colour.
        painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace common
