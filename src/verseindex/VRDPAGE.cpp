/*
 * Shows a two-page spread of the song book as a picture with 32 labels laid over it: 30 vertical
 * labels for verses and headings, and two clickable arrows that turn the spread. verticalSpread
 * builds a spread from the module for m_currentPage, and page_hyoji copies its 32 label texts onto
 * the widgets. Clicking the number label of any of the eight verse slots shows that verse's
 * commentary in the box below through showCommentary. Paging and the part-and-verse dialog are
 * added as commands of the shared page viewer.
 */
#include "verseindex/VRDPAGE.h"

#include "commonwidgets/accessibility.h"

#include "commonwidgets/bookpicture.h"
#include "verseindex/program.h"

#include "commonwidgets/clicklabel.h"
#include "commonwidgets/fonts.h"
#include "common/numbers.h"
#include "commonwidgets/textbox.h"
#include "commonwidgets/twips.h"
#include "commonwidgets/uiservices.h"
#include "commonwidgets/verticallabel.h"

#include <QAction>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace verseindex {
namespace {

// A rectangle in twips, in the form setGeometryTwips takes.
struct Place
{
    int x, top, width, height;
};

// Where each label stands on the book picture, in twips.
Place labelPlace(int n)
{
    // Labels 1..24 come in eight slots of three: the first at the slot's x, the second 360 to its
    // left, and both tall; the third sits below at top 4800 and is short. E.g. label 5 is the
    // second of slot 1, so x = 7200 - 360 = 6840.
    static const int upperX[8] = {8040, 7200, 6360, 5520, 4320, 3480, 2640, 1800};
    if (n <= 24) {
        const int slot = (n - 1) / 3;
        switch ((n - 1) % 3) {
        case 0:
            return {upperX[slot], 840, 255, 3735};
        case 1:
            return {upperX[slot] - 360, 840, 255, 3735};
        default:
            return {upperX[slot], 4800, 255, 855};
        }
    }
    // Labels 25..32 are placed one by one; 31 and 32, the arrows, lie flat along the bottom at top
    // 6000.
    static const Place headers[] = {
        {8520, 1080, 255, 855}, {8520, 2160, 255, 855}, {8520, 3120, 255, 1215}, {960, 1080, 255, 975},
        {960, 2280, 255, 855},  {960, 3240, 255, 1215}, {6600, 6000, 615, 255},  {2880, 6000, 615, 255},
    };
    return headers[n - 25];
}

} // namespace

VRDPAGE::VRDPAGE(Program &program, QAction *mainItem, QWidget *parent)
    : PageViewer(program, mainItem, QStringLiteral("VRDPAGE"), QStringLiteral("Veridan"), true, parent)
{
    createControls();
    createMenus();
    startUp();
}

void VRDPAGE::createControls()
{
    QWidget *central = this->central();

    Picture1 = new common::BookPicture(4920, central);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    common::readRightToLeft(Picture1); // before anything asks a screen reader's view of it
    Picture1->setAccessibleName(QStringLiteral("見開き"));
    const QFont labelFont = common::gothicFont(9.75);
    // m_labels is indexed by label number, so index 0 is never set here.
    for (int n = 1; n <= 32; ++n) {
        QWidget *label;
        if (n <= 30) {
            auto *vertical = new common::VerticalLabel(Picture1);
            // Only the third label of each slot (3, 6, ..., 24) is clickable, and slot = n / 3
            // runs from 1 to 8.
            if (n <= 24 && n % 3 == 0) {
                vertical->setToolTip(QStringLiteral("クリックすると下段に解説文を表示"));
                vertical->setClickable(true);
                const int slot = n / 3;
                connect(vertical, &common::VerticalLabel::clicked, this, [this, slot] { showCommentary(slot); });
            }
            label = vertical;
        } else {
            auto *horizontal = new common::ClickLabel(Picture1);
            horizontal->setAlignment(Qt::AlignCenter);
            horizontal->setToolTip(n == 31 ? QStringLiteral("前項") : QStringLiteral("次項"));
            connect(horizontal, &common::ClickLabel::clicked, this,
                    n == 31 ? &VRDPAGE::previousSpread : &VRDPAGE::nextSpread);
            label = horizontal;
        }
        label->setObjectName(QStringLiteral("Label%1").arg(n));
        label->setFont(labelFont);
        label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        const Place place = labelPlace(n);
        common::setGeometryTwips(label, place.x, place.top, place.width, place.height);
        m_labels[size_t(n)] = label;
    }

    Text1 = new QPlainTextEdit(central);
    Text1->setAccessibleName(QStringLiteral("解説"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(common::gothicFont(11.25));
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->viewport()->setCursor(Qt::ArrowCursor);
    Text1->setToolTip(QStringLiteral("各お歌の番号をクリックすると解説文を表示します"));
    Text1->setStyleSheet(QStringLiteral("background-color: black; color: rgb(255, 255, 192);"));
    // The picture is 9855 wide and centred, and the commentary box starts just under its 7215
    // height.
    common::placeOnScreen(Picture1, [](QSize screen) { return QRect((screen.width() - 9855) / 2, 360, 9855, 7215); });
    common::placeOnScreen(Text1, [](QSize screen) {
        return QRect(500, 360 + 7215, screen.width() - 500, screen.height() - 7215 - 1700);
    });
}

void VRDPAGE::createMenus()
{
    addViewerCommand("O_PAGE", QStringLiteral("ページ(&A)"), &VRDPAGE::askPage);
    addViewerCommand("NANGOU", QStringLiteral("何号何番(&G)"), &VRDPAGE::askPartAndVerse);
    addViewerCommand("JIGOU", QStringLiteral("次項(&J)"), &VRDPAGE::nextSpread);
    addViewerCommand("ZENKOU", QStringLiteral("前項(&Z)"), &VRDPAGE::previousSpread);
    addViewerCommand("END_P", QStringLiteral("終了(&Q)"), &QWidget::close);
}

void VRDPAGE::startUp()
{
    m_program.module.set_kanji_numerals();
    m_selectedBan = 0;
    // Opens on page 2 with no verse chosen; page_hyoji may move to the page that verticalSpread
    // reports.
    m_currentPage = 2;
    page_hyoji();
}

QString VRDPAGE::labelText(int n) const
{
    if (auto *v = qobject_cast<common::VerticalLabel *>(m_labels[size_t(n)]))
        return v->text();
    return static_cast<QLabel *>(m_labels[size_t(n)])->text();
}

void VRDPAGE::page_hyoji()
{
    // The previous spread's part is passed back in, and the page is replaced by the spread's own
    // currentPage.
    m_spread = verticalSpread(m_program.module, m_currentPage, m_spread.pageGou);
    m_currentPage = m_spread.currentPage;
    for (int n = 1; n <= 32; ++n) {
        if (auto *v = qobject_cast<common::VerticalLabel *>(m_labels[size_t(n)]))
            v->setText(m_spread.labels[size_t(n)]);
        else
            static_cast<QLabel *>(m_labels[size_t(n)])->setText(m_spread.labels[size_t(n)]);
    }
}

void VRDPAGE::showCommentary(int slot)
{
    // The slot's number label text is read as a number and kept as the chosen verse, then its
    // commentary is fetched together with the slot's part.
    m_selectedBan = common::readNumber(m_spread.slotBan[size_t(slot)]);
    common::showText(Text1, verseCommentary(m_program.module, m_spread.slotGou[size_t(slot)], m_selectedBan));
}

} // namespace verseindex
