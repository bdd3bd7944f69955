#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace common {

// The title picture of a program, drawn rather than loaded: a quiet plate
// with a border, an emblem and the program's name.
class TitlePlate : public QWidget
{
    Q_OBJECT

public:
    struct Look
    {
        QString title;
        QString subtitle;
        QColor background{24, 30, 58};
        QColor accent{196, 164, 92};
        QColor text{240, 232, 210};
    };

    explicit TitlePlate(Look look, QWidget *parent = nullptr);
    // What the picture says, for a screen reader.
    QString title() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
};

} // namespace common
