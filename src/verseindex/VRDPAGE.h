#pragma once

#include "spread.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class QAction;
class QPlainTextEdit;

namespace common {
class BookPicture;
}

namespace verseindex {

struct Program;

// The page viewer: a spread of the printed edition in vertical writing.
class VRDPAGE : public QMainWindow
{
    Q_OBJECT

public:
    VRDPAGE(Program &program, QAction *mainItem, QWidget *parent = nullptr);
    ~VRDPAGE() override;

    int currentPage() const { return m_currentPage; }
    QString labelText(int n) const;

    void page_hyoji();
    void nextSpread();
    void previousSpread();
    void askPage();
    void askPartAndVerse();
    void showCommentary(int slot);

private:
    Program &m_program;
    QPointer<QAction> m_mainItem;
    common::BookPicture *Picture1 = nullptr;
    std::array<QWidget *, 33> m_labels{};
    QPlainTextEdit *Text1 = nullptr;

    int m_currentPage = 2;
    Spread m_spread;
    int m_selectedBan = 0;
};

} // namespace verseindex
