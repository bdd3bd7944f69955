#pragma once

#include <QMainWindow>
#include <QPointer>

class QAction;
class QPlainTextEdit;

namespace songnotes {

struct Program;

// The commentary window: one commentary entry at a time, chosen by buttons.
class VRDGOU : public QMainWindow
{
    Q_OBJECT

public:
    VRDGOU(Program &program, QAction *mainItem, QWidget *parent = nullptr);
    ~VRDGOU() override;

    void showEntry(int entry);

private:
    void createControls(); // the section buttons show their commentary
    void createMenus();

    Program &m_program;
    QPointer<QAction> m_mainItem;
    QPlainTextEdit *Text1 = nullptr; // the commentary of the section chosen
    QAction *yogo2 = nullptr;        // opens the glossary window
};

} // namespace songnotes
