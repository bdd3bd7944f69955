#pragma once

#include "verseindex/kanaindex.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QListWidget;

namespace verseindex {

struct Program;

// The kana index: every verse in the kana order of its upper or lower half,
// scrolled to the first verse that begins with the kana chosen.
class VRDKAMI : public QMainWindow
{
    Q_OBJECT

public:
    VRDKAMI(Program &program, QAction *mainItem, QWidget *parent = nullptr);
    ~VRDKAMI() override;

    // A kana item chosen from the menu of `half`.
    void choose(Half half, int start);
    int builtHalf() const { return m_builtHalf; }

private:
    void createControls();
    void createMenus(); // a menu of kana for each half

    Program &m_program;
    QPointer<QAction> m_mainItem;
    QListWidget *List1 = nullptr; // every verse in kana order of one half, two lines a verse
    int m_requestedHalf = 0;
    int m_builtHalf = 0;
    int m_start = 0;
};

} // namespace verseindex
