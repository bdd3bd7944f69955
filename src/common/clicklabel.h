#pragma once

#include <QLabel>

namespace common {

// A label that reports clicks, for captions that act as buttons.
class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace common
