#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>
#include <optional>

class QWidget;

namespace glossary {

// A list above a text view with a handle between them: dragging the handle
// moves a red bar; the panes are laid out again when the button is released.
// Every position is in twips relative to the window's client area.
class PaneSplitter : public QObject
{
    Q_OBJECT

public:
    enum class Reference { Window, Screen };
    struct Params
    {
        Reference reference = Reference::Window;
        int bottomMargin = 2000;                      // M
        std::function<int(int height)> defaultHeight; // of the upper pane, from H
    };

    PaneSplitter(QWidget *window, QWidget *upper, QWidget *lower, QWidget *handle, QWidget *bar, Params params,
                 QObject *parent = nullptr);

    // W and H in twips: the window's outer size or the screen's.
    QSize referenceSize() const;
    int defaultHeight() const;

    // Gives the upper pane `height` and places handle, bar and lower pane under
    // it; the lower pane ends `bottomMargin` above H (the splitter's M by default).
    void placeUpper(int height, std::optional<int> bottomMargin = std::nullopt);
    // The same, with lengths worked out from the reference size (W, H in
    // twips), again whenever the zoom changes that size.
    using Length = std::function<int(QSize reference)>;
    void placeUpper(Length height, Length bottomMargin = {});
    // The default split, worked out again when the zoom changes.
    void reset();
    int upperHeight() const { return m_upperHeight(referenceSize()); }

    bool isDragging() const { return m_dragging; }
    int barTop() const { return m_barTop; }

    // The drag, with y relative to the handle's top edge, in twips.
    void press();
    void move(int y);
    void release();

    static constexpr int kLeft = 360;
    static constexpr int kTop = 700;
    static constexpr int kGap = 60;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeStrip(QWidget *strip, int top);

    QPointer<QWidget> m_window, m_upper, m_lower, m_handle, m_bar;
    Params m_params;
    Length m_upperHeight = [](QSize) { return 0; };
    bool m_dragging = false;
    int m_barTop = 0;
};

} // namespace glossary
