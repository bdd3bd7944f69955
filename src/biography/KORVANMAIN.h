#pragma once

#include "biography/bookwindow.h"

#include <vector>

namespace settings {
class FILEDIR;
}

namespace biography {

// The main window of the biography program: the biography and the anecdote
// collection, their searches, whole-book views, copies and exports.
class KORVANMAIN : public BookWindow
{
    Q_OBJECT

public:
    explicit KORVANMAIN(const common::DataFolder &folder, QWidget *parent = nullptr);

    QString exportFolder() const { return m_exportFolder; }
    const std::vector<AnecdoteHit> &anecdoteHits() const { return m_anecdotes; }
    // "search", "row" (from 1) and "anecdotes" for the anecdote search.
    bool showPlace(const common::Place &place) override;

protected:
    void search(const QString &term) override;
    void bookHitShown() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Mode { Biography = 0, Anecdotes = 1 };
    void createAnecdoteList();
    void createMenus(); // and what each command does
    // The book files made or checked, then the title view; a refusal ends the program.
    void startUp();
    // What stopped the start, when something did.
    std::optional<QString> prepareFiles();
    void searchView(Mode mode);
    // Shows the anecdote hits in List1.
    void korvan_hyoji();
    // Shows the biography hits in List3.
    void brelin_hyoji();
    void showAnecdote(int row);
    void wholeBook(bool biography);
    void manualView();
    void fullCopy();
    void partCopy();
    void kakidasi();
    void folderWindow();
    void placeCaption();

    QListWidget *List1 = nullptr;    // the anecdotes found, a title a row
    QAction *FILE1 = nullptr;        // the ﾌｧｲﾙ menu
    QAction *CLIP1 = nullptr;        // copies the whole text shown
    QAction *CUTTO = nullptr;        // copies the part selected
    QAction *KAKIDASI = nullptr;     // writes the hits or the anecdote shown to a file
    QAction *BRELINITIRAN = nullptr; // Brelin一覧: the whole biography
    QAction *itiran = nullptr;       // Korvan篇一覧: the whole anecdote book
    glossary::PaneSplitter *m_anecdoteSplitter = nullptr;
    QPointer<settings::FILEDIR> m_folderWindow;

    Mode m_mode = Mode::Biography;
    Mode m_listed = Mode::Biography; // whose hits the lists hold
    std::vector<AnecdoteHit> m_anecdotes;
    QString m_exportFolder;
};

} // namespace biography
