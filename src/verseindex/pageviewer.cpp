/*
 * Base window of the page viewers. The constructor sets up a maximised window with a black central
 * widget and builds the verse serial table. Each navigation method changes m_currentPage and then
 * calls the subclass's page_hyoji to redraw the spread.
 */
#include "verseindex/pageviewer.h"

#include "verseindex/pagedialogs.h"
#include "verseindex/program.h"
#include "verseindex/spread.h"

#include "commonwidgets/twips.h"

#include <QAction>

namespace verseindex {

PageViewer::PageViewer(Program &program, QAction *mainItem, const QString &name, const QString &caption,
                       bool beepOnPart, QWidget *parent)
    : QMainWindow(parent)
    , m_program(program)
    , m_mainItem(mainItem)
    , m_beepOnPart(beepOnPart)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    common::setMaximized(this);
    m_central = new QWidget(this);
    m_central->setStyleSheet(QStringLiteral("background-color: black;"));
    setCentralWidget(m_central);
    // The main item stays disabled until the destructor enables it again. m_mainItem is a
    // QPointer, so if the action has already been destroyed, both checks skip it.
    if (m_mainItem)
        m_mainItem->setEnabled(false);
    // askVersePage reads serials through verse_serial, which gives 0 for every pair until this
    // table is built; the part-and-verse dialog would then answer every pair with its error
    // message.
    m_program.module.set_verse_serial();
}

PageViewer::~PageViewer()
{
    if (m_mainItem)
        m_mainItem->setEnabled(true);
}

void PageViewer::nextSpread()
{
    m_currentPage = nextSpreadPage(m_currentPage);
    page_hyoji();
}

void PageViewer::previousSpread()
{
    m_currentPage = previousSpreadPage(m_currentPage);
    page_hyoji();
}

void PageViewer::askPage()
{
    if (const auto page = askPageNumber(this)) {
        m_currentPage = *page;
        page_hyoji();
    }
}

void PageViewer::askPartAndVerse()
{
    if (const auto page = askVersePage(this, m_program.module, m_beepOnPart)) {
        m_currentPage = *page;
        page_hyoji();
    }
}

} // namespace verseindex
