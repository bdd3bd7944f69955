/*
 * Builds the romanized spread viewer as a picture holding 32 white labels, plus menu commands to
 * ask for a page or a part and verse, step to the previous or next spread, and close. Labels 31
 * and 32 are clickable and step the spread as well. The constructor creates the controls, then the
 * menus, then calls startUp, which sets the program's module to roman numerals, sets page 2 and
 * fills the labels through page_hyoji. page_hyoji takes the label texts and the settled page from
 * romanizedSpread, so m_labels must be filled before it runs.
 */
#include "verseindex/vrdromj.h"

#include "commonwidgets/bookpicture.h"
#include "verseindex/program.h"

#include "commonwidgets/clicklabel.h"
#include "commonwidgets/fonts.h"
#include "common/numbers.h"
#include "commonwidgets/twips.h"
#include "commonwidgets/uiservices.h"

#include <QAction>
#include <QMenuBar>

namespace verseindex {
namespace {

// A label's left, top and width as passed to setGeometryTwips; every label gets the same height of
// 255.
struct Place
{
    int left, top, width;
};

// Labels 1 to 24 form eight groups of three: groups 0 to 3 sit on the left, one per row, and
// groups 4 to 7 sit on the right. In a group, the first two labels share left and width and stand
// 360 apart, and the third is narrow and placed 720 below the row top. For example, n = 5 gives
// slot 1 on the left with a row top of 2280, second in its group, so {960, 2640, 5055}.
Place labelPlace(int n)
{
    if (n <= 24) {
        const int slot = (n - 1) / 3;
        const bool right = slot >= 4;
        const int rowTop = 1080 + (slot % 4) * 1200;
        switch ((n - 1) % 3) {
        case 0:
            return {right ? 6720 : 960, rowTop, right ? 4815 : 5055};
        case 1:
            return {right ? 6720 : 960, rowTop + 360, right ? 4815 : 5055};
        default:
            return {right ? 10680 : 5160, rowTop + 720, 615};
        }
    }
    static const Place headers[] = {
        {960, 360, 495},   {1560, 360, 375},  {2040, 360, 735},  {9600, 360, 495},
        {10200, 360, 495}, {10800, 360, 615}, {2760, 6120, 615}, {8640, 6120, 615},
    };
    // Only n from 25 to 32 reaches here, indexing the eight table entries in order.
    return headers[n - 25];
}

} // namespace

vrdromj::vrdromj(Program &program, QAction *mainItem, QWidget *parent)
    : PageViewer(program, mainItem, QStringLiteral("vrdromj"), QStringLiteral("Veridan Romanized Edition"), false,
                 parent)
{
    // Controls must exist before startUp, since page_hyoji writes into every label.
    createControls();
    createMenus();
    startUp();
}

void vrdromj::createControls()
{
    QWidget *central = this->central();

    Picture3 = new common::BookPicture(6120, central);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    const QFont font = common::gothicFont(9.75);
    // Labels are stored at their own numbers, so m_labels[0] stays unused.
    for (int n = 1; n <= 32; ++n) {
        QLabel *label;
        if (n >= 31) {
            auto *click = new common::ClickLabel(Picture3);
            click->setToolTip(n == 31 ? QStringLiteral("前項") : QStringLiteral("次項"));
            connect(click, &common::ClickLabel::clicked, this,
                    n == 31 ? &vrdromj::previousSpread : &vrdromj::nextSpread);
            click->setAlignment(Qt::AlignCenter);
            label = click;
        } else {
            label = new QLabel(Picture3);
        }
        label->setObjectName(QStringLiteral("Label%1").arg(n));
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        const Place place = labelPlace(n);
        common::setGeometryTwips(label, place.left, place.top, place.width, 255);
        m_labels[size_t(n)] = label;
    }
    // Centres a 12855 by 7575 box on whichever screen size placeOnScreen passes in.
    common::placeOnScreen(Picture3, [](QSize screen) {
        return QRect((screen.width() - 12855) / 2, (screen.height() - 7575) / 2, 12855, 7575);
    });
}

void vrdromj::createMenus()
{
    addViewerCommand("R_PAGE", QStringLiteral("何ページ(&A)"), &vrdromj::askPage);
    addViewerCommand("R_NANGOU", QStringLiteral("何号何番（&N）"), &vrdromj::askPartAndVerse);
    addViewerCommand("R_ZEN", QStringLiteral("前項(&Z)"), &vrdromj::previousSpread);
    addViewerCommand("R_JIKOU", QStringLiteral("次項(&J)"), &vrdromj::nextSpread);
    addViewerCommand("R_END", QStringLiteral("終了(&Q)"), &QWidget::close);
}

void vrdromj::startUp()
{
    m_program.module.set_roman_numerals();
    // romanizedSpread may move this page, and page_hyoji stores back whatever page it settles on.
    m_currentPage = 2;
    page_hyoji();
}

QString vrdromj::labelText(int n) const
{
    return m_labels[size_t(n)]->text();
}

void vrdromj::page_hyoji()
{
    const Spread spread = romanizedSpread(m_program.module, m_currentPage);
    // Later previous and next steps start from the page the spread actually shows, not the one
    // asked for.
    m_currentPage = spread.currentPage;
    for (int n = 1; n <= 32; ++n)
        m_labels[size_t(n)]->setText(spread.labels[size_t(n)]);
}

} // namespace verseindex
