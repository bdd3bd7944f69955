/*
 * Paints a title picture entirely in code from the colours and two strings held in its Look: a
 * vertical gradient ground, a double border, an eight-petal emblem, then the title and subtitle.
 * Every position and size of the emblem and text bands is a fraction of the widget's rectangle, so
 * the picture follows whatever size a layout gives it. title() joins the same strings for a screen
 * reader.
 */
#include "commonwidgets/titleplate.h"

#include "commonwidgets/accessibility.h"
#include "commonwidgets/fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace common {

TitlePlate::TitlePlate(Look look, QWidget *parent)
    : QWidget(parent)
    , m_look(std::move(look))
{
    installAccessibility();
    setFocusPolicy(Qt::NoFocus); // a picture, not a control
}

QString TitlePlate::title() const
{
    // The subtitle follows after a full-width space; with no subtitle the title is given alone.
    return m_look.subtitle.isEmpty() ? m_look.title : m_look.title + QStringLiteral("　") + m_look.subtitle;
}

void TitlePlate::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();

    QLinearGradient ground(r.topLeft(), r.bottomLeft());
    ground.setColorAt(0, m_look.background.lighter(125));
    ground.setColorAt(1, m_look.background.darker(130));
    p.fillRect(r, ground);

    // Double border.
    p.setPen(QPen(m_look.accent, 3));
    // The outer frame is 3 px wide and 10 px in, the inner one 1 px wide and 18 px in; on a
    // 400×300 plate the inner frame spans 364×264.
    p.drawRect(r.adjusted(10, 10, -10, -10));
    p.setPen(QPen(m_look.accent, 1));
    p.drawRect(r.adjusted(18, 18, -18, -18));

    // Emblem: a ring of eight petals around a circle.
    const QPointF centre(r.center().x(), r.top() + r.height() * 0.32);
    // The emblem radius is 14 % of the shorter side (42 px on a 400×300 plate), and its centre
    // sits 32 % of the way down.
    const qreal radius = qMin(r.width(), r.height()) * 0.14;
    p.setPen(QPen(m_look.accent, 2));
    for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(45.0 * i);
        const QPointF tip(centre.x() + radius * qCos(a), centre.y() + radius * qSin(a));
        QPainterPath petal;
        petal.moveTo(centre);
        // Each petal is two quadratic curves from the centre out to the tip and back, with control
        // points at 70 % of the radius and 0.45 rad either side of the petal's axis.
        petal.quadTo(QPointF(centre.x() + radius * 0.7 * qCos(a + 0.45), centre.y() + radius * 0.7 * qSin(a + 0.45)),
                     tip);
        petal.quadTo(QPointF(centre.x() + radius * 0.7 * qCos(a - 0.45), centre.y() + radius * 0.7 * qSin(a - 0.45)),
                     centre);
        p.drawPath(petal);
    }
    // The disc is drawn after the petals and filled with the ground colour, so it covers the point
    // where their bases meet.
    p.setBrush(m_look.background);
    p.drawEllipse(centre, radius * 0.32, radius * 0.32);

    // Names.
    p.setPen(m_look.text);
    QFont titleFont = minchoFont(22);
    titleFont.setBold(true);
    p.setFont(titleFont);
    // The title band runs from 52 % to 68 % of the height, and the subtitle band takes the next 10
    // % below it.
    const QRectF titleRect(r.left(), r.top() + r.height() * 0.52, r.width(), r.height() * 0.16);
    p.drawText(titleRect, Qt::AlignCenter, m_look.title);
    p.setFont(minchoFont(12));
    p.setPen(m_look.accent.lighter(120));
    p.drawText(QRectF(r.left(), titleRect.bottom(), r.width(), r.height() * 0.1), Qt::AlignCenter, m_look.subtitle);
}

} // namespace common
