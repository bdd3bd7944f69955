#pragma once

#include "glossary/glossaryview.h"

#include "common/datafolder.h"
#include "commonwidgets/datafolderchoice.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace common {
class TitlePlate;
}

namespace glossary {
class PaneSplitter;
}

namespace glossaryapp {

// The glossary program's only window: title picture, headword and full-text
// searches, the seven category lists and the manual.
class KORVANMAIN : public QMainWindow
{
    Q_OBJECT

public:
    explicit KORVANMAIN(common::DataFolder folder, QWidget *parent = nullptr);

    // False when the glossary file was missing: the program is ending.
    bool isStarted() const { return m_started; }
    bool fullTextMode() const { return m_fullTextMode; }
    bool manualShown() const { return m_manualShown; }
    glossary::GlossaryView *view() const { return m_view; }
    glossary::PaneSplitter *splitter() const { return m_splitter; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createMenus();
    void createPanes();
    void connectControls();
    void startUp();
    void headwordView();
    void fullTextView();
    void headwordSearch();
    void fullTextSearch();
    void categoryList(int mode);
    void selectEntry(int row);

public:
    // "term" (the headword search) or "fulltext" (the full-text search), and
    // "row" (from 1); false when the place is none.
    bool showPlace(const common::Place &place);

private:
    void toggleManual();
    void showTitle();
    void showPanes(QLineEdit *searchBox);

    const common::DataFolder m_folder; // where the glossary and the manual are
    glossary::GlossaryState m_state;
    glossary::GlossaryView *m_view = nullptr;
    glossary::PaneSplitter *m_splitter = nullptr;

    common::TitlePlate *Picture1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Text4 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text2 = nullptr;
    QListWidget *List1 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QListWidget *List2 = nullptr;
    QListWidget *List3 = nullptr;
    QLabel *Label2 = nullptr;
    QWidget *Image2 = nullptr;
    QWidget *Picture2 = nullptr;
    QWidget *Image1 = nullptr;
    QAction *return1 = nullptr;

    bool m_fullTextMode = false;
    bool m_manualShown = false;
    bool m_started = false;
};

} // namespace glossaryapp
