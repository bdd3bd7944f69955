/*
 * Lays out an upper and a lower pane with a thin handle strip between them. The handle and a red
 * drag bar are kept in twips from the reference size. Each placement is handed to common::placeBy
 * as a lambda that reads referenceSize, and the upper height is stored as a Length, so a change of
 * the reference size moves everything again. The handle's mouse events, caught by the event
 * filter, drive press, move and release: the bar follows the pointer, and only release lays out
 * the panes again.
 */
#include "glossary/panesplitter.h"

#include "commonwidgets/twips.h"

#include <QMouseEvent>
#include <QWidget>

namespace glossary {

PaneSplitter::PaneSplitter(QWidget *window, QWidget *upper, QWidget *lower, QWidget *handle, QWidget *bar,
                           Params params, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_upper(upper)
    , m_lower(lower)
    , m_handle(handle)
    , m_bar(bar)
    , m_params(std::move(params))
{
    // Only the handle is watched by the event filter; the bar just shows where the split will go.
    m_handle->setCursor(Qt::SizeVerCursor);
    m_handle->installEventFilter(this);
    m_bar->setCursor(Qt::SizeVerCursor);
    m_bar->setAutoFillBackground(true);
    QPalette palette = m_bar->palette();
    palette.setColor(QPalette::Window, QColor(255, 0, 0));
    m_bar->setPalette(palette);
    // The bar stays hidden until a press.
    m_bar->hide();
}

QSize PaneSplitter::referenceSize() const
{
    return m_params.reference == Reference::Screen ? common::screenSizeTwips() : common::outerSizeTwips(m_window);
}

int PaneSplitter::defaultHeight() const
{
    return m_params.defaultHeight(referenceSize().height());
}

// Widths and the lower pane's height follow the reference size, also when
// the zoom changes it.
void PaneSplitter::placeStrip(QWidget *strip, int top)
{
    common::placeBy(strip, [this, top] { return common::twipsRect(kLeft, top, referenceSize().width() - 700, kGap); });
}

void PaneSplitter::placeUpper(int height, std::optional<int> bottomMargin)
{
    const int margin = bottomMargin.value_or(m_params.bottomMargin);
    // Constant lengths are wrapped as Lengths, so the one overload does all placing.
    placeUpper([height](QSize) { return height; }, [margin](QSize) { return margin; });
}

void PaneSplitter::placeUpper(Length height, Length bottomMargin)
{
    // An empty bottomMargin falls back to the splitter's own margin M.
    if (!bottomMargin)
        bottomMargin = [margin = m_params.bottomMargin](QSize) { return margin; };
    // Stored so that press and move measure the bar from the split now in effect.
    m_upperHeight = height;
    common::placeBy(m_upper, [this, height] {
        const QSize ref = referenceSize();
        return common::twipsRect(kLeft, kTop, ref.width() - 700, height(ref));
    });
    common::placeBy(m_lower, [this, height, bottomMargin] {
        const QSize ref = referenceSize();
        // Upper height 3047 gives a lower pane starting at 700 + 3047 + 60 = 3807 twips.
        const int lowerTop = kTop + height(ref) + kGap;
        return common::twipsRect(kLeft, lowerTop, ref.width() - 700, ref.height() - lowerTop - bottomMargin(ref));
    });
    for (QWidget *strip : {m_handle.data(), m_bar.data()}) {
        common::placeBy(strip, [this, height] {
            const QSize ref = referenceSize();
            return common::twipsRect(kLeft, kTop + height(ref), ref.width() - 700, kGap);
        });
    }
}

void PaneSplitter::reset()
{
    // The lambda runs defaultHeight again on each new reference height, instead of fixing today's
    // value.
    placeUpper([this](QSize ref) { return m_params.defaultHeight(ref.height()); });
}

void PaneSplitter::press()
{
    m_dragging = true;
    m_barTop = kTop + upperHeight();
    m_bar->show();
}

void PaneSplitter::move(int y)
{
    if (!m_dragging)
        return;
    m_bar->raise();
    // `y` is relative to the handle's top edge, which sits at kTop + upperHeight, so the bar lies
    // under the pointer.
    m_barTop = kTop + upperHeight() + y;
    placeStrip(m_bar, m_barTop);
}

void PaneSplitter::release()
{
    m_dragging = false;
    m_bar->hide();
    // The upper pane keeps at least 1 twip.
    if (m_barTop - kTop <= 1)
        m_barTop = kTop + 1;
    int height = m_barTop - kTop;
    const QSize ref = referenceSize();
    // A lower pane that would vanish brings the default split back.
    if (ref.height() - (kTop + height + kGap) - m_params.bottomMargin <= 1)
        height = defaultHeight();
    placeUpper(height);
}

bool PaneSplitter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_handle)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        press();
        return true;
    case QEvent::MouseMove:
        // Pointer pixels are converted to twips to match the twips layout.
        move(common::pixelsToTwips(qRound(static_cast<QMouseEvent *>(event)->position().y())));
        return true;
    case QEvent::MouseButtonRelease:
        release();
        return true;
    default:
        return false;
    }
}

} // namespace glossary
