#pragma once

#include "verseindex/spread.h"

#include "verseindex/pageviewer.h"

#include <array>

class QAction;
class QLabel;

namespace common {
class BookPicture;
}

namespace verseindex {

// The romanized page viewer: the romaji rendering in the layout of the
// printed edition, the earlier page on the left.
class vrdromj : public PageViewer
{
    Q_OBJECT

public:
    vrdromj(Program &program, QAction *mainItem, QWidget *parent = nullptr);

    QString labelText(int n) const;

    void page_hyoji() override;

private:
    void createControls();
    void createMenus();
    // The first spread, shown.
    void startUp();

    common::BookPicture *Picture3 = nullptr; // the romanized spread
    std::array<QLabel *, 33> m_labels{};     // [1..32]: the spread's verse halves, numbers and headers
};

} // namespace verseindex
