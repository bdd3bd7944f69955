#pragma once

#include <QWidget>

namespace common {

// The open book under a spread, drawn by the program: two dark pages with a
// gilt edge, so the white captions of the labels stand out on them.
class BookPicture : public QWidget
{
    Q_OBJECT

public:
    // The x of the spine in twips from the picture's left edge; 0 or less
    // draws a single page.
    explicit BookPicture(int spineTwips, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_spineTwips;
};

} // namespace common
