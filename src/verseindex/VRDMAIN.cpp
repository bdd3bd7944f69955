/*
 * Opens the verse index with a title plate centred on a black window, a manual list that can take
 * the plate's place, and a menu for the working windows. Each working window is made through
 * showWorkingWindow with the program and the menu action that opened it, and the lookup and kana
 * windows shown here disable that action while they are open. The QPointer members become null
 * when their windows go, and the glossary is asked through them whether the search and lookup
 * windows are still open. showPlace lets a caller jump straight to one verse in the lookup window.
 */
#include "verseindex/VRDMAIN.h"

#include "verseindex/VRDGOU.h"
#include "verseindex/VRDKAMI.h"
#include "verseindex/VRDPAGE.h"
#include "verseindex/VRDYOG.h"
#include "verseindex/lookup.h"
#include "verseindex/program.h"
#include "verseindex/vrdromj.h"

#include "commonwidgets/busycursor.h"
#include "common/datafolder.h"
#include "commonwidgets/fonts.h"
#include "common/messages.h"
#include "commonwidgets/menus.h"
#include "commonwidgets/manuallist.h"
#include "commonwidgets/singlewindow.h"
#include "commonwidgets/titleplate.h"
#include "commonwidgets/twips.h"
#include "commonwidgets/uiservices.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>

namespace verseindex {

VRDMAIN::VRDMAIN(Program &program, QWidget *parent)
    : QMainWindow(parent)
    , m_program(program)
{
    createControls();
    createMenus();
    startUp();
}

void VRDMAIN::createControls()
{
    setObjectName(QStringLiteral("VRDMAIN"));
    setWindowTitle(QStringLiteral("Veridan索引"));
    auto *central = new QWidget(this);
    central->setStyleSheet(QStringLiteral("background-color: black;"));
    setCentralWidget(central);
    setFont(common::minchoFont(13.5));

    // The plate is 7455 by 5775 and centred: on a screen 15360 wide its left edge is (15360 -
    // 7455) / 2 = 3952.
    Picture1 = new common::TitlePlate({QStringLiteral("Veridan 索引"), QStringLiteral("全十七号　一七一一首"),
                                       QColor(24, 30, 58), QColor(196, 164, 92), QColor(240, 232, 210)},
                                      central);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto *Label1 = new QLabel(QStringLiteral("Veridan検索ソフト「Veridan索引」Ver. 6.2"), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(common::gothicFont(11.25));
    Label1->setStyleSheet(QStringLiteral("color: rgb(240, 232, 210); background: transparent;"));
    Label1->adjustSize();

    List2 = new QListWidget(central);
    List2->setAccessibleName(QStringLiteral("説明書"));
    List2->setObjectName(QStringLiteral("List2"));
    List2->setFont(common::gothicFont(12));
    List2->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192); color: black;"));
    List2->hide();
    common::placeOnScreen(Picture1, [](QSize screen) {
        return QRect((screen.width() - 7455) / 2, (screen.height() - 5775) / 2, 7455, 5775);
    });
    // The version line is centred along the plate's bottom edge, 40 above it, and is placed from
    // the plate's size and its own.
    common::placeBy(Label1, [this, Label1] {
        return QRect(QPoint((Picture1->width() - Label1->width()) / 2, Picture1->height() - Label1->height() - 40),
                     Label1->size());
    });
}

void VRDMAIN::createMenus()
{
    QMenuBar *bar = menuBar();
    QMenu *vrd = bar->addMenu(QStringLiteral("Veridan(&F)"));
    vrd->menuAction()->setObjectName(QStringLiteral("vrd"));
    QAction *VRDBK = common::addCommand(vrd, "VRDBK", QStringLiteral("Veridan(&O)"));
    QAction *RVRDBK = common::addCommand(vrd, "RVRDBK", QStringLiteral("ﾛｰﾏｼﾞVeridan(&R)"));
    QAction *YOGO = common::addCommand(bar, "YOGO", QStringLiteral("用語検索(&Y)"));
    QAction *KAMISHIMO = common::addCommand(bar, "KAMISHIMO", QStringLiteral("上下の句(&K)"));
    QAction *NANGOU = common::addCommand(bar, "NANGOU", QStringLiteral("何号何番(&N)"));
    QAction *MANYUARU = common::addCommand(bar, "MANYUARU", QStringLiteral("ﾏﾆｭｱﾙ(&M)"));
    QAction *OWARI = common::addCommand(bar, "OWARI", QStringLiteral("終了(&Q)"));

    // Each command passes its own action to the window it opens.
    connect(VRDBK, &QAction::triggered, this, [this, VRDBK] { showWorkingWindow(m_page, VRDBK); });
    connect(RVRDBK, &QAction::triggered, this, [this, RVRDBK] { showWorkingWindow(m_romaji, RVRDBK); });
    connect(YOGO, &QAction::triggered, this, [this, YOGO] { showWorkingWindow(m_search, YOGO); });
    connect(KAMISHIMO, &QAction::triggered, this, [this, KAMISHIMO] { showWorkingWindow(m_kana, KAMISHIMO); });
    connect(NANGOU, &QAction::triggered, this, [this, NANGOU] { showWorkingWindow(m_lookup, NANGOU); });
    // Closing the glossary window gives these back as well, unless their
    // windows are open.
    m_program.glossary.addCloseCommand(YOGO, [this] { return !m_search.isNull(); });
    m_program.glossary.addCloseCommand(NANGOU, [this] { return !m_lookup.isNull(); });
    connect(MANYUARU, &QAction::triggered, this, &VRDMAIN::toggleManual);
    connect(OWARI, &QAction::triggered, this, &QWidget::close);
}

void VRDMAIN::startUp()
{
    // In this order: the numerals the commentary's headings use, the
    // commentary, the export folder.
    m_program.module.set_kanji_numerals();
    m_program.module.load_kaisetu();
    m_program.module.read_export_folder();
}

bool VRDMAIN::showPlace(const common::Place &place)
{
    // The verse numbering is set up before the place is read, as the lookup window's own dialog
    // does.
    m_program.module.set_verse_serial();
    const VerseEntry entry = readVerseEntry(m_program.module, place.value(QStringLiteral("verse")));
    // Only a place that names a real verse opens the window; anything else reports kInvalid.
    if (entry.kind != VerseEntry::Kind::Verse) {
        common::ui().message(this, kInvalid, common::kErrorTitle, common::UiServices::Icon::None);
        return false;
    }
    showWorkingWindow(m_lookup, item("NANGOU"));
    // m_lookup stays null if the window could not be made, and then no verse is shown.
    if (!m_lookup)
        return false;
    m_lookup->showVerse(entry.serial);
    return true;
}

QAction *VRDMAIN::item(const char *name) const
{
    // Finds a command by its object name; null when no action has that name.
    return findChild<QAction *>(QString::fromLatin1(name));
}

void VRDMAIN::toggleManual()
{
    if (m_manualShown) {
        List2->hide();
        Picture1->show();
        m_manualShown = false;
        return;
    }
    Picture1->hide();
    const auto place = [] {
        const QSize screen = common::screenSizeTwips();
        return QRect(360, 200, screen.width() - 700, screen.height() - 1220);
    };
    // If the manual cannot be shown, the plate stays hidden and m_manualShown stays false, so the
    // next toggle tries again.
    if (!common::showManual(this, List2, m_program.module.folder().filePath(kManualFile), place,
                            QStringLiteral("vrdbk62.TXTが見つかりません")))
        return;
    m_manualShown = true;
}

template <class W>
void VRDMAIN::showWorkingWindow(QPointer<W> &window, QAction *item)
{
    {
        // The busy cursor ends with this inner block, before the manual list is hidden.
        common::BusyCursor busy;
        common::showOnce(window, [&] { return new W(m_program, item); });
    }
    List2->hide();
}

} // namespace verseindex
