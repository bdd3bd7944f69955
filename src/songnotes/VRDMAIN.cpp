/*
 * Builds the reader's first window: a title plate with a version label centred on the screen, a
 * hidden manual list, and menus that open the section viewer and the commentary window, toggle the
 * manual, or quit. The constructor creates the controls, then the menus, then runs startUp, which
 * loads the song table and the commentary file. If the commentary cannot be read, startUp ends the
 * program and m_started stays false. showPlace lets the start-up code open the viewer at a section
 * given by name.
 */
#include "songnotes/VRDMAIN.h"
#include "common/messages.h"

#include "songnotes/VRDGOU.h"
#include "songnotes/VRDPAGE.h"
#include "songnotes/program.h"

#include "commonwidgets/busycursor.h"
#include "commonwidgets/colors.h"
#include "commonwidgets/menus.h"
#include "common/datafolder.h"
#include "commonwidgets/fonts.h"
#include "commonwidgets/manuallist.h"
#include "commonwidgets/singlewindow.h"
#include "commonwidgets/titleplate.h"
#include "commonwidgets/twips.h"
#include "commonwidgets/uiservices.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>

namespace songnotes {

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
    setWindowTitle(QStringLiteral("Tavlen 解説"));
    setFont(common::minchoFont(13.5));
    auto *central = new QWidget(this);
    common::setColors(central, Qt::black, Qt::white);
    setCentralWidget(central);
    Picture1 = new common::TitlePlate({QStringLiteral("Tavlen"), QStringLiteral("歌と解説"), QColor(56, 24, 24),
                                       QColor(218, 178, 96), QColor(246, 236, 218)},
                                      central);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto *Label1 = new QLabel(QStringLiteral("Tavlen　解説　Ver. 1.2"), central);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(common::gothicFont(11.25));
    common::setColors(Label1, QColor(255, 0, 0), QColor(255, 255, 0));
    List2 = new QListWidget(central);
    List2->setAccessibleName(QStringLiteral("説明書"));
    List2->setObjectName(QStringLiteral("List2"));
    List2->setFont(common::gothicFont(12));
    common::setColors(List2, QColor(255, 255, 192));
    List2->hide();
    // The plate is centred on the screen: on a screen 12000 twips wide its left edge is (12000 -
    // 6015) / 2 = 2992.
    common::placeOnScreen(Picture1, [](QSize screen) {
        return QRect((screen.width() - 6015) / 2, (screen.height() - 4575) / 2, 6015, 4575);
    });
    // The label sits 200 twips below the bottom edge of the centred plate.
    common::placeOnScreen(Label1, [](QSize screen) {
        return QRect((screen.width() - 6255) / 2, (screen.height() - 4575) / 2 + 4575 + 200, 6255, 255);
    });
}

void VRDMAIN::createMenus()
{
    QMenuBar *bar = menuBar();
    QAction *vrd = common::addCommand(bar, "vrd", QStringLiteral("Tavlen(&F)"));
    QAction *NANGOU = common::addCommand(bar, "NANGOU", QStringLiteral("解説(&N)"));
    QAction *MANYUARU = common::addCommand(bar, "MANYUARU", QStringLiteral("ﾏﾆｭｱﾙ(&M)"));
    QAction *OWARI = common::addCommand(bar, "OWARI", QStringLiteral("終了(&Q)"));
    connect(vrd, &QAction::triggered, this, [this] {
        {
            // The busy cursor is scoped to the inner block, so it is gone before the manual list
            // is hidden.
            common::BusyCursor busy;
            // m_viewer is a QPointer, so it reads null again once the viewer window is deleted.
            common::showOnce(m_viewer, [this] { return new VRDPAGE(m_program); });
        }
        List2->hide();
    });
    connect(NANGOU, &QAction::triggered, this, [this, NANGOU] {
        {
            common::BusyCursor busy;
            // The commentary window gets NANGOU so it can disable the item while it is open and
            // enable it when it closes.
            common::showOnce(m_commentary, [this, NANGOU] { return new VRDGOU(m_program, NANGOU); });
        }
        List2->hide();
    });
    connect(MANYUARU, &QAction::triggered, this, &VRDMAIN::toggleManual);
    connect(OWARI, &QAction::triggered, this, &QWidget::close);
    // The predicate is true only while the commentary window still exists.
    m_program.glossary.addCloseCommand(NANGOU, [this] { return !m_commentary.isNull(); });
}

void VRDMAIN::startUp()
{
    // The song table is filled in code, so it is set up even when the commentary file fails to
    // load.
    m_program.module.load_song_table();
    if (!m_program.module.load_commentary(m_program.folder.filePath(QStringLiteral("tavlen.lmo")))) {
        // Ending without a word would look like a crash.
        common::ui().message(this, QStringLiteral("tavlen.lmo が読み込めません　起動できません"), common::kErrorTitle,
                             common::UiServices::Icon::None);
        // The return leaves m_started false, and main passes that value to start.run.
        common::ui().endProgram();
        return;
    }
    m_started = true;
}

bool VRDMAIN::showPlace(const common::Place &place)
{
    bool ok = false;
    const int section = place.value(QStringLiteral("section")).toInt(&ok);
    // A value that is not an integer, or lies outside 0..kSections - 1, is no place.
    if (!ok || section < 0 || section >= kSections)
        return false;
    // The viewer is opened the same way as from the menu; item looks the action up by its object
    // name.
    item("vrd")->trigger();
    if (!m_viewer)
        return false;
    // Sections are turned into reading-order places: section 13 becomes place 1, and section 5
    // becomes place 6.
    m_viewer->showPlace(placeOf(section));
    return true;
}

QAction *VRDMAIN::item(const char *name) const
{
    // findChild returns null when no action has that object name.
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
    // The area is computed from the current screen size each time the manual is shown.
    const auto place = [] {
        const QSize screen = common::screenSizeTwips();
        return QRect(360, 200, screen.width() - 700, screen.height() - 1220);
    };
    // If the manual cannot be shown, m_manualShown stays false, so the next command tries again.
    if (!common::showManual(this, List2, m_program.folder.filePath(QStringLiteral("tavlen1_2.txt")), place,
                            QStringLiteral("tavlen1_2.txt が見つかりません")))
        return;
    m_manualShown = true;
}

} // namespace songnotes
