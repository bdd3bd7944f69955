#pragma once

#include <QLabel>

namespace common {

// A label that reports clicks, for captions that act as buttons; reached by
// Tab and pressed with Enter or Space as a button is.
class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickLabel(QWidget *parent = nullptr);
    explicit ClickLabel(const QString &text, QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Enter and Space act as a click: the label takes the focus like a button.
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace common
