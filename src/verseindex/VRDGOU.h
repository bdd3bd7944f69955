#pragma once

#include "verseindex/lookup.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QLineEdit;
class QPlainTextEdit;

namespace verseindex {

struct Program;

// The verse-number lookup: one verse at a time by part and verse number.
class VRDGOU : public QMainWindow
{
    Q_OBJECT

public:
    VRDGOU(Program &program, QAction *mainItem, QWidget *parent = nullptr);
    ~VRDGOU() override;

    int currentSerial() const { return m_currentSerial; }

    // Shows the current verse and its commentary.
    void gou_hyoji();
    // Makes `serial` the current verse and shows it.
    void showVerse(int serial);
    void previousVerse();
    void nextVerse();
    void askPartAndVerse();
    void copyVerse();
    void openGlossary();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createMenus();
    void load();
    void appendToEntry(const QString &text);
    void endPart();
    void showEntry();
    void toggle(bool Renderings::*flag, QAction *item);

    Program &m_program;
    QPointer<QAction> m_mainItem;
    QLineEdit *Text3 = nullptr;      // the part and verse typed ("3-12")
    QPlainTextEdit *Text1 = nullptr; // the verse in the renderings chosen
    QPlainTextEdit *Text2 = nullptr; // the verse's commentary
    QAction *G_CLIP = nullptr;       // copies the verse shown
    QAction *yogo2 = nullptr;        // opens the glossary window

    int m_currentSerial = 0;
    Renderings m_renderings;
};

} // namespace verseindex
