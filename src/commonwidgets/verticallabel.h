#pragma once

#include <QString>
#include <QWidget>

namespace common {

// A caption drawn one character per row, top to bottom: the vertical text
// of a label one character wide.
class VerticalLabel : public QWidget
{
    Q_OBJECT

public:
    explicit VerticalLabel(QWidget *parent = nullptr);
    explicit VerticalLabel(const QString &text, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setAlignment(Qt::Alignment alignment);

    // The characters in drawing order (a surrogate pair stays one character).
    static QStringList characters(const QString &text);
    // Whether a click does something: then the label takes the focus and
    // answers Enter and Space as a click, and reads as a button.
    bool isClickable() const { return m_clickable; }
    void setClickable(bool clickable);

    QSize sizeHint() const override;
    // Rows are one full-width character apart, as a label one character
    // wide wraps its caption; a half-width blank or mark takes half a row,
    // a Latin letter or digit a full row, upright, as vertical text is set.
    qreal rowPitch() const;
    qreal rowHeight(const QString &character) const;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_clickable = false;
    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignHCenter | Qt::AlignTop;
};

} // namespace common
