#pragma once

#include "spread.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class QAction;
class QLabel;

namespace common {
class BookPicture;
}

namespace verseindex {

struct Program;

// The romanized page viewer: the romaji rendering in the layout of the
// printed edition, the earlier page on the left.
class vrdromj : public QMainWindow
{
    Q_OBJECT

public:
    vrdromj(Program &program, QAction *mainItem, QWidget *parent = nullptr);
    ~vrdromj() override;

    int currentPage() const { return m_currentPage; }
    QString labelText(int n) const;

    void page_hyoji();
    void nextSpread();
    void previousSpread();
    void askPage();
    void askPartAndVerse();

private:
    Program &m_program;
    QPointer<QAction> m_mainItem;
    common::BookPicture *Picture3 = nullptr;
    std::array<QLabel *, 33> m_labels{};
    int m_currentPage = 2;
};

} // namespace verseindex
