#pragma once

#include "biography/bookwindow.h"

namespace doctrine {

// The main window of the doctrine program: search, chapter list and the
// whole book over the one book.
class KORVANMAIN : public biography::BookWindow
{
    Q_OBJECT

public:
    explicit KORVANMAIN(const common::DataFolder &folder, QWidget *parent = nullptr);

    // "search" and "row" (from 1).
    bool showPlace(const common::Place &place) override;

protected:
    void search(const QString &term) override;
    void bookHitShown() override;

private:
    // Where the doctrine program's search box and term label differ from the biography's.
    void lookOfTheBoxes();
    void createMenus(); // and what each command does
    // The book's text made or checked, then the title view; a refusal ends the program.
    void startUp();
    void searchView();
    void chapterList();
    // Shows the hits of the doctrine book in List3.
    void rimdal_hyoji();
    void wholeBook();
    void manualView();
    void partCopy();
    // Shows the outcome of a line search; false when nothing is listed.
    bool showOutcome(biography::SearchOutcome outcome);

    QAction *CUTTO = nullptr;
    QAction *BRELINITIRAN = nullptr;
    QAction *ichirann2 = nullptr;
    // What List3 holds: the hits of a search, or the chapter list (一覧２).
    enum class Listed { SearchHits, ChapterList };
    Listed m_listed = Listed::SearchHits;
};

} // namespace doctrine
