#pragma once

#include <QColor>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace glossary {

// The controls that every glossary view has: hand-over box, hit list,
// display text, related terms, title label and the splitter's handles.
struct GlossaryPanes
{
    QLineEdit *Text2 = nullptr;
    QListWidget *List1 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QListWidget *List2 = nullptr;
    QLabel *Label2 = nullptr;
    QWidget *Image2 = nullptr;
    QWidget *Picture2 = nullptr;
    QWidget *Image1 = nullptr;

    struct Colors
    {
        QColor list;
        QColor text;
        QColor title;
        QColor titleText = Qt::black;
    };

    static GlossaryPanes create(QWidget *parent, const Colors &colors);
};

} // namespace glossary
