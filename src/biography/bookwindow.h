#pragma once

#include "biography/bookpane.h"

#include "glossary/glossaryhost.h"

#include "common/datafolder.h"
#include "commonwidgets/datafolderchoice.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace common {
class TitlePlate;
}

namespace glossary {
class PaneSplitter;
}

namespace biography {

// What the main windows of the biography and the doctrine programs share:
// search box, book hit list, text pane, manual list, title picture and the
// commands built on them. Each program adds its own menus and searches.
class BookWindow : public QMainWindow
{
    Q_OBJECT

public:
    struct Look
    {
        QString caption;
        QString version;
        QSize outerSize;
        QPoint position;
        QSize picture;
        QString pictureTitle;
        QString pictureSubtitle;
        QColor hitListColour;
        QString manualFile;
        QString lmoFile;
        const ChapterTable *chapters;
        glossary::JitenConfig glossary;
    };

    BookWindow(common::DataFolder folder, const Look &look, QWidget *parent = nullptr);

    // False when the start-up refused: the program is ending.
    bool isStarted() const { return m_started; }
    // Searches the place's term ("search") and shows hit "row" (from 1), as
    // if typed and clicked; false when the place is none.
    virtual bool showPlace(const common::Place &place) = 0;
    BookPane *book() const { return m_book; }
    glossary::GlossaryHost &glossaryHost() { return m_glossary; }
    glossary::PaneSplitter *bookSplitter() const { return m_bookSplitter; }

private:
    void createControls();
    // The book's hit list and text, the splitter between them, the next-hit button.
    void createBookPane();

protected:
    // The start-up's refusal: the message, then the end of the program.
    // `problem` names the file that stopped the start.
    void refuseStart(const QString &problem);
    QSize outerSize() const;
    // Heights of a hit list by its number of hits.
    int hitListHeight(int hits) const;

    // The pane over the whole window, showing a text file.
    void showWholeText(const QString &text);
    // The manual in List2; false when the manual file cannot be read.
    bool showManual();
    // The selection of the focused control to the clipboard.
    void copySelection();
    void openGlossary(const QString &fallback);
    void centrePicture();

    virtual void search(const QString &term) = 0;
    // The search of `term` as typed into the box and entered.
    void enterSearch(const QString &term);
    // Hit `row` of the book's list shown, as if clicked.
    void showBookHit(int row);
    // After a click on a book hit: the program's menu changes.
    virtual void bookHitShown() = 0;

    const common::DataFolder m_folder; // where the books and the settings are
    const Look m_look;
    QLineEdit *Text1 = nullptr;             // the term typed
    QLabel *Label2 = nullptr;               // the term of the hits shown
    QPushButton *Command1 = nullptr;        // 次表示: the next hit in the book
    QListWidget *List3 = nullptr;           // the book's hits, a line a row
    QListWidget *List2 = nullptr;           // the manual, a line a row
    QPlainTextEdit *RichTextBox1 = nullptr; // the text shown: the book at a hit, an anecdote, a list
    common::TitlePlate *Picture1 = nullptr; // the title plate of the title view
    QLabel *Label1 = nullptr;               // the version, on the title view
    QWidget *Image1 = nullptr;              // the handle under the book's hit list
    QWidget *Image2 = nullptr;              // the handle under a second hit list (anecdotes)
    QWidget *Picture2 = nullptr;            // the red bar that follows a handle
    QWidget *m_central = nullptr;
    QAction *syosai = nullptr;
    QAction *MANYUAL = nullptr;

    BookPane *m_book = nullptr;
    glossary::PaneSplitter *m_bookSplitter = nullptr;
    glossary::GlossaryHost m_glossary;
    QString m_searchTerm;
    bool m_started = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace biography
