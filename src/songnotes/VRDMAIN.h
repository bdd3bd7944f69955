#pragma once

#include "commonwidgets/datafolderchoice.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QListWidget;

namespace common {
class TitlePlate;
}

namespace songnotes {

struct Program;
class VRDGOU;
class VRDPAGE;

// The first window of the song reader: title picture, manual and the two
// window commands.
class VRDMAIN : public QMainWindow
{
    Q_OBJECT

public:
    explicit VRDMAIN(Program &program, QWidget *parent = nullptr);

    // False when the commentary could not be loaded: the program is ending.
    bool isStarted() const { return m_started; }
    bool manualShown() const { return m_manualShown; }
    QAction *item(const char *name) const;
    // Opens the section viewer at `place` ("section": 0 the opening, 1..12
    // the sections, 13 part four); false when the place is none.
    bool showPlace(const common::Place &place);

private:
    void createControls();
    void createMenus(); // and what each command does
    // The song and its commentary; a commentary that cannot be read ends the
    // program.
    void startUp();
    void toggleManual();

    Program &m_program;
    common::TitlePlate *Picture1 = nullptr; // the title plate
    QListWidget *List2 = nullptr;           // the manual, a line a row
    QPointer<VRDPAGE> m_viewer;
    QPointer<VRDGOU> m_commentary;
    bool m_manualShown = false;
    bool m_started = false;
};

} // namespace songnotes
