/*
 * Lists every verse in the kana order of its upper or lower half and scrolls to where a chosen
 * kana begins. The two menus built in createMenus carry one item for each kana of their half.
 * Choosing an item calls choose, which refills List1 from kanaIndexLines when the half differs
 * from m_builtHalf and then puts that kana's first row at the top. The main window's item that
 * opened this window stays disabled until the window is destroyed.
 */
#include "verseindex/VRDKAMI.h"

#include "verseindex/program.h"

#include "commonwidgets/busycursor.h"
#include "commonwidgets/fonts.h"
#include "commonwidgets/twips.h"
#include "commonwidgets/uniformrows.h"

#include <QAction>
#include <QListWidget>
#include <QMenuBar>

namespace verseindex {

VRDKAMI::VRDKAMI(Program &program, QAction *mainItem, QWidget *parent)
    : QMainWindow(parent)
    , m_program(program)
    , m_mainItem(mainItem)
{
    createControls();
    createMenus();
    // The main window's item is given back when this window goes.
    if (m_mainItem)
        m_mainItem->setEnabled(false);
    m_program.module.set_verse_serial();
}

void VRDKAMI::createControls()
{
    setObjectName(QStringLiteral("VRDKAMI"));
    setWindowTitle(QStringLiteral("上下の句"));
    common::setMaximized(this);
    setFont(common::minchoFont(13.5));
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    central->setStyleSheet(QStringLiteral("QWidget#central { background-color: rgb(96, 32, 16); }"));
    setCentralWidget(central);

    List1 = new QListWidget(central);
    List1->setAccessibleName(QStringLiteral("かな索引"));
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(common::gothicFont(12));
    // The row the keyboard is on stands out in the window's own colours.
    List1->setStyleSheet(
        QStringLiteral("QListWidget { background-color: rgb(255, 208, 160); color: black; }"
                       "QListWidget::item:focus { background-color: rgb(96, 32, 16); color: white; }"));
    // No row is ever selected; the focus style alone marks the keyboard's row.
    List1->setSelectionMode(QAbstractItemView::NoSelection);
    common::useUniformRows(List1);
    List1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    common::placeOnScreen(List1,
                          [](QSize screen) { return QRect(240, 240, screen.width() - 500, screen.height() - 1700); });
}

void VRDKAMI::createMenus()
{
    QMenuBar *bar = menuBar();
    const auto addHalf = [&](const char *name, const QString &caption, Half half) {
        QMenu *menu = bar->addMenu(caption);
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        // Opening a menu records its half before any of its items is chosen.
        connect(menu, &QMenu::aboutToShow, this, [this, half] { m_requestedHalf = int(half); });
        for (const KanaItem &item : kanaItems(half)) {
            QAction *a = menu->addAction(item.kana);
            a->setObjectName(QString::fromLatin1(item.name));
            const int start = item.start;
            connect(a, &QAction::triggered, this, [this, half, start] { choose(half, start); });
        }
    };
    addHalf("KAMINOKU", QStringLiteral("上の句(&K)"), Half::Upper);
    addHalf("SHIMONOKU", QStringLiteral("下の句(&S)"), Half::Lower);
    QAction *end = bar->addAction(QStringLiteral("終了(&Q)"));
    end->setObjectName(QStringLiteral("K_END"));
    connect(end, &QAction::triggered, this, &QWidget::close);
}

VRDKAMI::~VRDKAMI()
{
    if (m_mainItem)
        m_mainItem->setEnabled(true);
}

void VRDKAMI::choose(Half half, int start)
{
    // The item belongs to the menu that was opened to choose it.
    m_requestedHalf = int(half);
    m_start = start;
    // The busy cursor lasts until choose returns, covering both the rebuild and the scroll.
    common::BusyCursor busy;
    // The list is rebuilt only when the half differs from the one last built; another kana of the
    // same half only scrolls.
    if (m_builtHalf != m_requestedHalf) {
        List1->clear();
        common::addUniformRows(List1, kanaIndexLines(m_program.module.folder(), half));
    }
    // topLineOf maps the kana's start to a row; when no row has that index, the list stays where
    // it is.
    if (QListWidgetItem *item = List1->item(topLineOf(start)))
        List1->scrollToItem(item, QAbstractItemView::PositionAtTop);
    m_builtHalf = m_requestedHalf;
}

} // namespace verseindex
