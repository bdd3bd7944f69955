#pragma once

#include "verseindex/termsearch.h"

#include <QMainWindow>
#include <QPointer>

#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;

namespace settings {
class FILEDIR;
}

namespace verseindex {

struct Program;

// The term search: verses containing a word in one rendering, or a range of
// verses by number; the list can be edited, copied and written to a file.
class VRDYOG : public QMainWindow
{
    Q_OBJECT

public:
    VRDYOG(Program &program, QAction *mainItem, QWidget *parent = nullptr);
    ~VRDYOG() override;

    const std::vector<int> &hits() const { return m_hits; }
    int selectedHit() const { return m_selected; }
    QString searchTerm() const { return m_searchTerm; }
    Rendering display() const { return m_display; }

    // Term search of the rendering chosen, on Enter.
    void yogo_kensaku();
    // Number-range search: two part-and-verse pairs asked for in turn.
    void gousu_kensaku();
    // Fills the result list in the display rendering.
    void kekka_hyoji();
    void selectHit(int row);

    // Writes the result list to a file in the export folder.
    void kekka_kakidasi();
    // Puts the whole result list on the clipboard.
    void kekka_clip();
    void copyOne();
    void removeSelected();
    void insertPrevious();
    void insertNext();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createMenus();
    void load();
    enum class Mode { Term, Range };
    void chooseSearch(Rendering rendering);
    void chooseRange();
    void chooseDisplay(Rendering rendering);
    void searchCommand();
    void startSearchState();
    void clearResults();
    bool edit(bool (*operation)(std::vector<int> &, int));
    void openGlossary();
    void openFolderWindow();

    Program &m_program;
    QPointer<QAction> m_mainItem;
    QLineEdit *Text1 = nullptr;         // the term typed
    QLabel *Label1 = nullptr;           // the count of hits
    QLabel *Label3 = nullptr;           // the chosen hit in a second rendering
    QPlainTextEdit *Text2 = nullptr;    // the chosen hit's commentary
    QListWidget *List1 = nullptr;       // the hits, three lines a verse
    QAction *HENSYU = nullptr;          // the edit menu (remove, insert before and after)
    QAction *Y_FILEKAKIDASHI = nullptr; // writes the hits to a file
    QAction *Y_DIR = nullptr;           // opens the folder window
    QAction *CLIP = nullptr;            // copies the hits
    QAction *yogo1 = nullptr;           // opens the glossary window
    QList<QAction *> m_searchItems;     // K_GEN, K_KANJI, K_ROMAJI, K_EIGO, K_NANGOU
    QList<QAction *> m_displayItems;    // H_GEN .. H_EIGO

    Mode m_mode = Mode::Term;
    Rendering m_searchRendering = Rendering::Kanji;
    Rendering m_display = Rendering::Kana;
    std::vector<int> m_hits;
    int m_selected = 0;
    QString m_searchTerm;
};

} // namespace verseindex
