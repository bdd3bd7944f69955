/*
 * Builds the section viewer: a page picture carrying 23 upright labels laid out from kColumns, and
 * a commentary box below it that stays hidden until the 解説 command. A place is a position in
 * reading order, 0..13, which sectionAt maps to a section. showPlace stores the place and fills
 * the labels and the commentary from sectionView. The menu lists the sections in place order, and
 * next and previous step through the places, wrapping at both ends.
 */
#include "songnotes/VRDPAGE.h"

#include "commonwidgets/accessibility.h"

#include "songnotes/program.h"

#include "commonwidgets/bookpicture.h"
#include "commonwidgets/colors.h"
#include "commonwidgets/menus.h"
#include "commonwidgets/fonts.h"
#include "commonwidgets/textbox.h"
#include "commonwidgets/twips.h"
#include "commonwidgets/verticallabel.h"

#include <QAction>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace songnotes {

namespace {
// Gives the left edge and the height, in twips, of one upright label on the page.
struct Column
{
    int left, height;
};
// Entry n - 1 belongs to label n. Labels 1 to 22 step leftward across the page, and entry 23 is
// the caption column at the far right.
const Column kColumns[23] = {
    {8760, 3735}, {8400, 3735}, {8040, 4095}, {7680, 3735}, {7320, 3735}, {6960, 3855}, {6600, 3735}, {6240, 3735},
    {5880, 3615}, {5520, 3735}, {4560, 4455}, {4200, 3975}, {3840, 4455}, {3480, 4095}, {3120, 4335}, {2760, 3855},
    {2400, 3735}, {2040, 3855}, {1680, 3975}, {1320, 3975}, {960, 3375},  {600, 3855},  {9360, 2655},
};
} // namespace

VRDPAGE::VRDPAGE(Program &program, QWidget *parent)
    : QMainWindow(parent)
    , m_program(program)
{
    createControls();
    createMenus();
    // A new viewer always opens at place 0, the opening.
    showPlace(0);
}

void VRDPAGE::createControls()
{
    setObjectName(QStringLiteral("VRDPAGE"));
    setWindowTitle(QStringLiteral("Tavlen"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    common::setMaximized(this);
    auto *central = new QWidget(this);
    common::setColors(central, Qt::black, Qt::white);
    setCentralWidget(central);
    Picture1 = new common::BookPicture(0, central);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    common::readRightToLeft(Picture1); // before anything asks a screen reader's view of it
    Picture1->setAccessibleName(QStringLiteral("見開き"));
    // Labels are stored at index 1..23 to match their numbers, so m_labels[0] stays null.
    for (int n = 1; n <= 23; ++n) {
        auto *label = new common::VerticalLabel(Picture1);
        label->setObjectName(QStringLiteral("Label%1").arg(n));
        label->setFont(common::gothicFont(9.75));
        common::setColors(label, Qt::white, Qt::black);
        const Column c = kColumns[n - 1];
        // All labels are 255 twips wide; only the caption, label 23, starts lower, at 2280.
        common::setGeometryTwips(label, c.left, n == 23 ? 2280 : 1320, 255, c.height);
        m_labels[size_t(n)] = label;
    }
    Text1 = new QPlainTextEdit(central);
    Text1->setAccessibleName(QStringLiteral("解説"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(common::gothicFont(12));
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    common::setColors(Text1, Qt::black, QColor(255, 255, 0));
    Text1->hide();
    // The picture is centred and 360 twips from the top, and the commentary box starts right under
    // it: on a screen 12000 twips high the box is 12000 - 6975 - 1700 = 3325 high.
    common::placeOnScreen(Picture1, [](QSize screen) { return QRect((screen.width() - 10455) / 2, 360, 10455, 6975); });
    common::placeOnScreen(Text1, [](QSize screen) {
        return QRect((screen.width() - 10455) / 2, 360 + 6975, 10455, screen.height() - 6975 - 1700);
    });
}

void VRDPAGE::createMenus()
{
    QMenuBar *bar = menuBar();
    QMenu *choose = bar->addMenu(QStringLiteral("どの段を読みますか(&A)"));
    choose->menuAction()->setObjectName(QStringLiteral("O_PAGE"));
    // Each item shows placeOf(section), so a menu choice and the next/previous commands share one
    // numbering.
    const auto item = [&](const QString &name, const QString &caption, int section) {
        QAction *a = choose->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, section] { showPlace(placeOf(section)); });
    };
    // The opening and part four come first, in the same order as places 0 and 1; part four's
    // object name is kudari_013.
    item(QStringLiteral("kudari_0"), m_program.module.openingWords(0), 0);
    item(QStringLiteral("kudari_013"), m_program.module.openingWords(13), 13);
    // Sections 1..12 are named with three digits, kudari_001 to kudari_012, and only section 1
    // gets the &1 mnemonic.
    for (int s = 1; s <= 12; ++s)
        item(QStringLiteral("kudari_%1").arg(s, 3, 10, QLatin1Char('0')),
             s == 1 ? sectionCaption(1) + QStringLiteral("(&1)") : sectionCaption(s), s);
    connect(common::addCommand(bar, "JIGOU", QStringLiteral("次項(&J)")), &QAction::triggered, this, &VRDPAGE::next);
    connect(common::addCommand(bar, "ZENKOU", QStringLiteral("前項(&Z)")), &QAction::triggered, this,
            &VRDPAGE::previous);
    connect(common::addCommand(bar, "kaisetsu", QStringLiteral("解説(&K)")), &QAction::triggered, Text1,
            &QWidget::show);
    connect(common::addCommand(bar, "END_P", QStringLiteral("終了(&Q)")), &QAction::triggered, this, &QWidget::close);
}

QString VRDPAGE::labelText(int n) const
{
    // n must be 1..23, since index 0 holds no label.
    return m_labels[size_t(n)]->text();
}

void VRDPAGE::showPlace(int place)
{
    // The place is stored first, so next and previous step from the one shown.
    m_sectionPos = place;
    const SectionView view = sectionView(m_program.module, sectionAt(place));
    for (int n = 1; n <= 23; ++n)
        m_labels[size_t(n)]->setText(view.labels[size_t(n)]);
    common::showText(Text1, view.commentary);
}

void VRDPAGE::next()
{
    // After place 13, next wraps back to the opening, 0.
    showPlace(m_sectionPos + 1 > 13 ? 0 : m_sectionPos + 1);
}

void VRDPAGE::previous()
{
    // Before place 0, previous wraps to place 13.
    showPlace(m_sectionPos - 1 < 0 ? 13 : m_sectionPos - 1);
}

} // namespace songnotes
