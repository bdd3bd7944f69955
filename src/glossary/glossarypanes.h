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
    QLineEdit *Text2 = nullptr;      // the term handed over by a program (hidden)
    QListWidget *List1 = nullptr;    // the entries found, a headword a row
    QPlainTextEdit *Text1 = nullptr; // the text of the entry chosen
    QListWidget *List2 = nullptr;    // the entry's related terms
    QLabel *Label2 = nullptr;        // the glossary file's title line
    QWidget *Image2 = nullptr;       // the handle between List1 and Text1
    QWidget *Picture2 = nullptr;     // the red bar that follows the handle
    QWidget *Image1 = nullptr;       // always hidden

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
