#pragma once

#include "glossary/glossaryscanner.h"

#include <QObject>
#include <QPointer>

class QAction;
class QLabel;
#include <QLineEdit>
class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace glossary {

class PaneSplitter;

// What a glossary window keeps for the whole run of its program, also while
// it is closed: the terms of the back command and the result tables.
struct GlossaryState
{
    QString currentTerm;
    QString previousTerm;
    QString titleLine;
    Results results;
};

// The display rules shared by the glossary window and the glossary program:
// list display, entry and related-term selection, hand-over search and the
// outcomes of a scan.
class GlossaryView : public QObject
{
    Q_OBJECT

public:
    struct Controls
    {
        QWidget *window = nullptr;
        QLineEdit *handOverBox = nullptr; // Text2
        QListWidget *list = nullptr;      // List1
        QPlainTextEdit *text = nullptr;   // Text1
        QListWidget *related = nullptr;   // List2
        QLabel *title = nullptr;          // Label2
        QAction *back = nullptr;          // return1
        PaneSplitter *splitter = nullptr;
    };

    GlossaryView(Controls controls, GlossaryState &state, Scanner scanner, int smallListHeight,
                 QObject *parent = nullptr);

    const Scanner &scanner() const { return m_scanner; }
    GlossaryState &state() { return m_state; }

    // The box that shows the current term and receives a picked headword.
    void setSearchBox(QLineEdit *box) { m_searchBox = box; }
    QLineEdit *searchBox() const { return m_searchBox; }

    void readTitle();
    void standardLayout();
    void listDisplay();
    void clearLists();

    // Runs a term search for `term` and shows its outcome; `box` is emptied
    // when nothing is found.
    void termSearch(const QString &term);
    void categoryList(int mode);
    // Shows the outcome of a scan that has filled the result tables; when
    // nothing was found, `box` (the search box by default) is emptied.
    void showOutcome(Outcome outcome, QLineEdit *box = nullptr);

    // A hand-over search that finds nothing empties the hand-over box too.
    void setHandOverClearsBox(bool clears) { m_handOverClearsBox = clears; }

    // Writing into the hand-over box runs the hand-over search.
    void handOver(const QString &term);

    // Row of List1 clicked: false when the line holds no headword.
    bool selectEntry(int row);
    void selectRelated(int row);

private:
    void handOverChanged(const QString &text);
    void fillRelated(int entry);

    Controls m_c;
    QPointer<QLineEdit> m_searchBox;
    GlossaryState &m_state;
    Scanner m_scanner;
    int m_smallListHeight;
    bool m_handOverClearsBox = false;
};

} // namespace glossary
