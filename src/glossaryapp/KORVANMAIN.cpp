/*
 * Implements the main window of the standalone glossary program. At start only a title plate and a
 * version label show. The menu commands switch between a headword search box (Text4), a full-text
 * search box (Text3), category lists and a manual list, showing the shared glossary panes for all
 * but the manual. Searching and entry display go through a GlossaryView over the window's own
 * GlossaryState. m_fullTextMode decides whether picking an entry also selects the search term in
 * the text. The manual toggles on m_manualShown. Focus changes on List1 and the title plate bring
 * back the list title through the event filter.
 */
#include "glossaryapp/KORVANMAIN.h"
#include "glossary/glossaryfile.h"

#include "glossary/glossarypanes.h"
#include "glossary/panesplitter.h"

#include "common/blanks.h"
#include "commonwidgets/busycursor.h"
#include "commonwidgets/colors.h"
#include "commonwidgets/menus.h"
#include "common/datafolder.h"
#include "commonwidgets/fonts.h"
#include "commonwidgets/manuallist.h"
#include "commonwidgets/textbox.h"
#include "commonwidgets/titleplate.h"
#include "commonwidgets/twips.h"
#include "commonwidgets/uiservices.h"
#include "commonwidgets/visibility.h"

#include "common/typedtext.h"
#include "commonwidgets/rowchoice.h"
#include <QAction>
#include <QFocusEvent>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace glossaryapp {

namespace {
// The manual's file name in the data folder, opened by toggleManual.
const QString kManualFile = QStringLiteral("wendik30.TXT");
} // namespace

KORVANMAIN::KORVANMAIN(common::DataFolder folder, QWidget *parent)
    : QMainWindow(parent)
    , m_folder(std::move(folder))
{
    // The menus must come before createPanes because return1 goes into the view's controls.
    // connectControls needs m_view and return1.
    createControls();
    createMenus();
    createPanes();
    connectControls();
    startUp();
}

void KORVANMAIN::createControls()
{
    setObjectName(QStringLiteral("KORVANMAIN"));
    setWindowTitle(QStringLiteral("Halvenn教用語集"));
    setFont(common::gothicFont(9));
    auto *central = new QWidget(this);
    common::setColors(central, QColor(64, 0, 64), Qt::white);
    setCentralWidget(central);

    Picture1
        = new common::TitlePlate({QStringLiteral("Halvenn教 用語集"), QStringLiteral("用語・人名・教会・講社・地名"),
                                  QColor(40, 16, 56), QColor(214, 176, 96), QColor(246, 236, 214)},
                                 central);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // Picture1 can take the focus, so the event filter sees it leave when the user clicks
    // elsewhere.
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->installEventFilter(this);
    Label1 = new QLabel(QStringLiteral("Halvenn 教 用 語 集　 Ver.  3.0"), central);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(common::gothicFont(12));
    common::setColors(Label1, QColor(255, 0, 255), QColor(0, 0, 128));

    Text4 = new QLineEdit(central);
    Text4->setAccessibleName(QStringLiteral("検索語"));
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setToolTip(QStringLiteral("検索文字を入力して下さい"));
    Text4->setFont(common::gothicFont(12));
    common::setColors(Text4, QColor(255, 255, 128));
    common::setGeometryTwips(Text4, 360, 240, 3015, 375);
    Text3 = new QLineEdit(central);
    Text3->setAccessibleName(QStringLiteral("本文検索の語"));
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setToolTip(QStringLiteral("本文検索"));
    Text3->setFont(common::gothicFont(12));
    common::setColors(Text3, QColor(255, 192, 192));
    common::setGeometryTwips(Text3, 3600, 240, 3135, 375);

    const glossary::GlossaryPanes panes = glossary::GlossaryPanes::create(
        central, {QColor(0, 255, 255), QColor(224, 224, 224), QColor(0, 64, 64), QColor(255, 255, 128)});
    Text2 = panes.Text2;
    List1 = panes.List1;
    // List1 gaining focus shows the title again, through eventFilter.
    List1->installEventFilter(this);
    Text1 = panes.Text1;
    List2 = panes.List2;
    Label2 = panes.Label2;
    Label2->setFont(common::gothicFont(12));
    common::moveTwips(Label2, 7680, 360);
    Image2 = panes.Image2;
    Picture2 = panes.Picture2;
    Image1 = panes.Image1;
    List3 = new QListWidget(central);
    List3->setAccessibleName(QStringLiteral("説明書"));
    List3->setObjectName(QStringLiteral("List3"));
    List3->setFont(common::gothicFont(12));
    common::setColors(List3, QColor(64, 64, 64), Qt::white);
}

void KORVANMAIN::createMenus()
{
    QMenuBar *bar = menuBar();
    connect(common::addCommand(bar, "SERCH", QStringLiteral("検索(&S)")), &QAction::triggered, this,
            &KORVANMAIN::headwordView);
    connect(common::addCommand(bar, "honbun1", QStringLiteral("本文検索(&H)")), &QAction::triggered, this,
            &KORVANMAIN::fullTextView);
    // Each category command calls categoryList with its fixed mode; the numbers 1 to 7 go to the
    // scanner unchanged.
    const auto category = [&](QMenu *menu, const char *name, const QString &caption, int mode) {
        connect(common::addCommand(menu, name, caption), &QAction::triggered, this,
                [this, mode] { categoryList(mode); });
    };
    QMenu *yogo1 = common::addSubmenu(bar, "yogo1", QStringLiteral("用語(&Y)"));
    category(yogo1, "yogoichiran", QStringLiteral("用語１(&T)"), 1);
    category(yogo1, "yogoichiran2", QStringLiteral("用語２(&U)"), 2);
    QMenu *hito = common::addSubmenu(bar, "hito", QStringLiteral("人名(&J)"));
    category(hito, "jinmei", QStringLiteral("Brelin・Korvan篇登場人名(&H)"), 3);
    category(hito, "jinmei2", QStringLiteral("その他人名(&P)"), 4);
    QMenu *church = common::addSubmenu(bar, "church", QStringLiteral("教会(&C)"));
    category(church, "kyokai", QStringLiteral("教会(&C)"), 5);
    category(church, "kousya", QStringLiteral("講社(&K)"), 6);
    QAction *chimei = common::addCommand(bar, "chimei", QStringLiteral("地名(&D)"));
    connect(chimei, &QAction::triggered, this, [this] { categoryList(7); });
    connect(common::addCommand(bar, "MANYUAL", QStringLiteral("ﾏﾆｭｱﾙ(&M)")), &QAction::triggered, this,
            &KORVANMAIN::toggleManual);
    return1 = common::addCommand(bar, "return1", QStringLiteral("←戻る(&R)"));
    connect(common::addCommand(bar, "OWARI", QStringLiteral("終了(&Q)")), &QAction::triggered, this,
            [] { common::ui().endProgram(); });
}

// The glossary panes and their splitter, shared with the glossary window.
void KORVANMAIN::createPanes()
{
    common::setOuterGeometryTwips(this, 2655, 1005, 11850, 9930);
    // These are the same splitter settings as the glossary window: window reference, M of 2000,
    // and (H − 2500) / 2 as the default.
    m_splitter = new glossary::PaneSplitter(
        this, List1, Text1, Image2, Picture2,
        {glossary::PaneSplitter::Reference::Window, 2000, [](int h) { return (h - 2500) / 2; }}, this);
    // The view gets the program's own capacity, and lists of up to three hits get an upper pane of
    // 1100 twips.
    m_view = new glossary::GlossaryView(
        {this, Text2, List1, Text1, List2, Label2, return1, m_splitter}, m_state,
        glossary::Scanner(glossary::glossaryPath(m_folder), glossary::kAllCategories, glossary::kProgramCapacity), 1100,
        this);
    m_view->setSearchBox(Text4);
    // In this program, a hand-over that finds nothing also empties Text2.
    m_view->setHandOverClearsBox(true);
}

void KORVANMAIN::connectControls()
{
    connect(Text4, &QLineEdit::returnPressed, this, &KORVANMAIN::headwordSearch);
    connect(Text3, &QLineEdit::returnPressed, this, &KORVANMAIN::fullTextSearch);
    // A non-blank hand-over term brings back the headword box, since hand-over searches are
    // headword searches.
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!common::trimBlanks(text).isEmpty()) {
            Text4->show();
            Text3->hide();
        }
    });
    common::onRowChosen(List1, [this](int row) { selectEntry(row); });
    common::onRowChosen(List2, [this](int row) { m_view->selectRelated(row); });
    // Back hands over the previous term; handOverChanged makes the two terms swap places on each
    // use.
    connect(return1, &QAction::triggered, this, [this] { m_view->handOver(m_state.previousTerm); });
}

void KORVANMAIN::startUp()
{
    // With no glossary file the program ends and m_started stays false.
    if (!glossary::glossaryFileExists(m_folder)) {
        common::ui().message(this, glossary::missingGlossaryMessage(), QString(), common::UiServices::Icon::Warning);
        common::ui().endProgram();
        return;
    }
    // Both are centred on the outer size. At 11850 × 9930 twips the plate's corner is at (2797,
    // 2777), and the label's top is at 2777 + 3375 + 200 = 6352.
    common::placeInWindow(Picture1, this, [](QSize outer) {
        return QRect((outer.width() - 6255) / 2, (outer.height() - 3375) / 2 - 500, 6255, 3375);
    });
    common::placeInWindow(Label1, this, [](QSize outer) {
        return QRect((outer.width() - 8655) / 2, (outer.height() - 3375) / 2 - 500 + 3375 + 200, 8655, 240);
    });
    // A label lies under the boxes and lists, as on the original platform.
    Label1->lower();
    // Only the title plate and version label stay visible at start.
    common::hideAll({Image1, Image2, Picture2, List1, List2, List3, Label2, Text1, Text2, Text3, Text4});
    return1->setEnabled(false);
    m_started = true;
}

void KORVANMAIN::showPanes(QLineEdit *searchBox)
{
    common::showAll({List1, List2, Text1, searchBox});
    // Only one of the two search boxes shows, and the title plate goes away.
    common::hideAll({List3, Text2, searchBox == Text4 ? Text3 : Text4, Picture1});
    Text1->clear();
    searchBox->clear();
    Picture2->hide();
    Image2->show();
    Image1->hide();
    m_view->standardLayout();
    // The list title is read again every time the panes are shown.
    showTitle(); // with the list view, whatever was shown before
}

void KORVANMAIN::headwordView()
{
    showPanes(Text4);
    Label1->hide();
    Text4->setFocus();
    m_view->clearLists();
    // The tables are emptied with the lists so that row picks cannot reach old entries.
    m_state.results = glossary::Results();
    m_manualShown = false;
}

void KORVANMAIN::fullTextView()
{
    m_fullTextMode = true;
    showPanes(Text3);
    Text3->setFocus();
    m_view->clearLists();
    m_state.results = glossary::Results();
    m_manualShown = false;
}

void KORVANMAIN::headwordSearch()
{
    const QString term = common::typedTerm(Text4->text());
    if (term.isEmpty())
        return;
    // Cleared before the blank check, so even a blank Return press leaves full-text mode.
    m_fullTextMode = false;
    if (common::isOnlyBlanks(term))
        return;
    m_view->termSearch(term);
}

void KORVANMAIN::fullTextSearch()
{
    const QString term = common::typedTerm(Text3->text());
    if (term.isEmpty() || common::isOnlyBlanks(term))
        return;
    List1->clear();
    glossary::Outcome outcome;
    {
        common::BusyCursor busy;
        // The full-text scan comes straight from the scanner. Passing Text3 to showOutcome means
        // an empty result clears the full-text box, not Text4.
        outcome = m_view->scanner().fullTextSearch(term, m_state.results);
    }
    m_view->showOutcome(outcome, Text3);
}

void KORVANMAIN::categoryList(int mode)
{
    m_fullTextMode = false;
    showPanes(Text4);
    // The title is read before the list is filled.
    m_view->readTitle();
    m_view->categoryList(mode);
    m_manualShown = false;
}

bool KORVANMAIN::showPlace(const common::Place &place)
{
    const bool fullText = place.contains(QStringLiteral("fulltext"));
    // A "fulltext" key wins over "term".
    const QString term = place.value(fullText ? QStringLiteral("fulltext") : QStringLiteral("term"));
    if (common::isOnlyBlanks(term))
        return false;
    if (fullText) {
        fullTextView();
        Text3->setText(term);
        fullTextSearch();
    } else {
        headwordView();
        Text4->setText(term);
        headwordSearch();
    }
    // "row" counts from 1, so "3" gives index 2. A missing row gives toInt 0 and so −1.
    const int row = place.value(QStringLiteral("row")).toInt() - 1;
    common::showRow(List1, row, [this](int r) { selectEntry(r); });
    return true;
}

void KORVANMAIN::selectEntry(int row)
{
    if (!m_view->selectEntry(row) || !m_fullTextMode)
        return;
    // In full-text mode, the first place where the trimmed search term occurs in the shown text is
    // selected.
    const QString term = common::trimBlanks(m_state.results.searchTerm);
    const qsizetype at = common::boxText(Text1).indexOf(term);
    if (!term.isEmpty() && at >= 0)
        common::selectInBox(Text1, at, term.size());
}

void KORVANMAIN::toggleManual()
{
    if (m_manualShown) {
        // Closing the manual shows only the title plate again; the panes come back through a menu
        // command.
        m_manualShown = false;
        Picture1->show();
        common::hideAll({Picture2, Image1, Image2, List3, Label2});
        return;
    }
    m_manualShown = true;
    // Back is disabled while the manual shows.
    common::hideAll({Picture1, Picture2, Image1, Image2, Text1, Text2, Text3, Text4, List1, List2, Label2});
    return1->setEnabled(false);
    const auto place = [this] {
        const QSize outer = common::outerSizeTwips(this);
        // At an outer size of 11850 × 9930 twips the manual list is 11150 wide and 8710 high.
        return QRect(360, 200, outer.width() - 700, outer.height() - 1220);
    };
    common::showManual(this, List3, m_folder.filePath(kManualFile), place,
                       QStringLiteral("wendik30.TXTが見つかりません"));
}

void KORVANMAIN::showTitle()
{
    Label2->show();
    m_view->readTitle();
}

bool KORVANMAIN::eventFilter(QObject *watched, QEvent *event)
{
    // A menu opened, or another window activated, takes the focus for a while
    // only: that is no click elsewhere in the window.
    const auto movedOn = [event] {
        // This cast is only reached for Picture1's FocusOut events, because the && in the check
        // below evaluates the event type first.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        return reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason
            && reason != Qt::ActiveWindowFocusReason;
    };
    if ((watched == List1 && event->type() == QEvent::FocusIn)
        || (watched == Picture1 && event->type() == QEvent::FocusOut && movedOn()))
        showTitle();
    // The event is always passed on, so the watched widgets still get their own focus handling.
    return QMainWindow::eventFilter(watched, event);
}

} // namespace glossaryapp
