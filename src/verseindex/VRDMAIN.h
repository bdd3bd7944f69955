#pragma once

#include "commonwidgets/datafolderchoice.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QListWidget;

namespace common {
class TitlePlate;
}

namespace verseindex {

struct Program;
class VRDGOU;
class VRDKAMI;
class VRDPAGE;
class VRDYOG;
class vrdromj;

// The first window of the verse index: title picture, manual and the menu
// that opens the working windows.
class VRDMAIN : public QMainWindow
{
    Q_OBJECT

public:
    explicit VRDMAIN(Program &program, QWidget *parent = nullptr);

    QAction *item(const char *name) const;
    // Opens the verse lookup at `place` ("verse": part-verse) with the
    // verse's commentary; false when the place is none.
    bool showPlace(const common::Place &place);
    bool manualShown() const { return m_manualShown; }

private:
    void createControls();
    void createMenus(); // and what each command does
    void startUp();
    void toggleManual();
    template <class W>
    void showWorkingWindow(QPointer<W> &window, QAction *item);

    Program &m_program;
    common::TitlePlate *Picture1 = nullptr; // the title plate
    QListWidget *List2 = nullptr;           // the manual, a line a row
    bool m_manualShown = false;
    QPointer<VRDPAGE> m_page;
    QPointer<vrdromj> m_romaji;
    QPointer<VRDKAMI> m_kana;
    QPointer<VRDGOU> m_lookup;
    QPointer<VRDYOG> m_search;
};

} // namespace verseindex
