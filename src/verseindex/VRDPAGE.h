#pragma once

#include "verseindex/spread.h"

#include "verseindex/pageviewer.h"

#include <array>

class QAction;
class QPlainTextEdit;

namespace common {
class BookPicture;
}

namespace verseindex {

// The page viewer: a spread of the printed edition in vertical writing.
class VRDPAGE : public PageViewer
{
    Q_OBJECT

public:
    VRDPAGE(Program &program, QAction *mainItem, QWidget *parent = nullptr);

    QString labelText(int n) const;

    void page_hyoji() override;
    void showCommentary(int slot);

private:
    void createControls();
    void createMenus();
    // The first spread, shown.
    void startUp();

    common::BookPicture *Picture1 = nullptr; // the printed spread: pages, verses and their numbers
    std::array<QWidget *, 33> m_labels{};    // [1..32]: the spread's verse halves, numbers and headers
    QPlainTextEdit *Text1 = nullptr;         // the commentary of the verse clicked

    Spread m_spread;
    int m_selectedBan = 0;
};

} // namespace verseindex
