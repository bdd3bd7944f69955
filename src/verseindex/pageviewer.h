#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>

class QAction;

namespace verseindex {

struct Program;

// What the two page viewers share: a maximised black window over a spread,
// the page number, turning spreads and the two dialogs.
class PageViewer : public QMainWindow
{
    Q_OBJECT

public:
    ~PageViewer() override;

    int currentPage() const { return m_currentPage; }

    // Shows the spread of the current page.
    virtual void page_hyoji() = 0;
    void nextSpread();
    void previousSpread();
    void askPage();
    void askPartAndVerse();

protected:
    // Disables `mainItem` while the viewer is open; a part out of range in
    // the part dialog beeps when `beepOnPart`.
    PageViewer(Program &program, QAction *mainItem, const QString &name, const QString &caption, bool beepOnPart,
               QWidget *parent);

    QWidget *central() const { return m_central; }
    // A command of the menu bar, by name, running `slot` of this viewer.
    template <class Slot>
    void addViewerCommand(const char *name, const QString &caption, Slot slot)
    {
        QAction *command = menuBar()->addAction(caption);
        command->setObjectName(QString::fromLatin1(name));
        connect(command, &QAction::triggered, this, slot);
    }

    Program &m_program;
    int m_currentPage = 2;

private:
    QPointer<QAction> m_mainItem;
    QWidget *m_central = nullptr; // the black ground the picture lies on
    bool m_beepOnPart;
};

} // namespace verseindex
