/*
 * Paints a book on a black ground: a rounded brown cover inset 6 pixels, then either one page or
 * two pages with a dark line at the spine. The spine's x comes from the twips given at
 * construction and is converted by twipsToPixels on each paint. Each page is a rounded rectangle
 * filled with a gradient and edged in gilt; on a spread, each page also gets an inner frame 10
 * pixels inside.
 */
#include "commonwidgets/bookpicture.h"

#include "commonwidgets/twips.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace common {

BookPicture::BookPicture(int spineTwips, QWidget *parent)
    : QWidget(parent)
    , m_spineTwips(spineTwips)
{
}

void BookPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::black);
    const qreal spine = common::twipsToPixels(m_spineTwips);
    const QRectF book = QRectF(rect()).adjusted(6, 6, -6, -6);

    // Cover showing around the pages.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 28, 22));
    p.drawRoundedRect(book, 8, 8);

    const QColor page(36, 44, 78);
    const QColor edge(200, 170, 96);
    // Zero or negative twips selects the single page, inset 10 pixels across and 8 down from the
    // cover, shaded top to bottom.
    if (m_spineTwips <= 0) {
        // A single page.
        const QRectF leaf = book.adjusted(10, 8, -10, -8);
        QLinearGradient shade(leaf.topLeft(), leaf.bottomLeft());
        shade.setColorAt(0.0, page.lighter(125));
        shade.setColorAt(1.0, page.darker(130));
        p.setBrush(shade);
        p.setPen(QPen(edge, 1.5));
        p.drawRoundedRect(leaf, 4, 4);
        return;
    }
    for (int side = 0; side < 2; ++side) {
        // Each leaf keeps 10 pixels from the cover's side and 4 from the spine. Example: with a
        // 400-pixel-wide widget and the spine at 200, the cover spans 6 to 394, the left leaf 16
        // to 196 and the right leaf 204 to 384.
        QRectF leaf = side == 0 ? QRectF(book.left() + 10, book.top() + 8, spine - book.left() - 14, book.height() - 16)
                                : QRectF(spine + 4, book.top() + 8, book.right() - spine - 14, book.height() - 16);
        QLinearGradient shade(leaf.topLeft(), leaf.topRight());
        // Pages darken towards the spine.
        shade.setColorAt(side == 0 ? 0.0 : 1.0, page.lighter(125));
        shade.setColorAt(side == 0 ? 1.0 : 0.0, page.darker(140));
        p.setBrush(shade);
        p.setPen(QPen(edge, 1.5));
        p.drawRoundedRect(leaf, 4, 4);
        p.setPen(QPen(edge.darker(150), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRect(leaf.adjusted(10, 10, -10, -10));
    }
    p.setPen(QPen(QColor(20, 20, 30), 3));
    // The spine line is drawn last, over the cover in the 8-pixel gap between the leaves.
    p.drawLine(QPointF(spine, book.top() + 4), QPointF(spine, book.bottom() - 4));
}

} // namespace common
