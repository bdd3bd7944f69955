/*
 * Builds the doctrine program's main window on BookWindow, configured by doctrineLook and started
 * in the constructor by styling the boxes, building the menu bar and preparing the book. Each menu
 * command switches view by showing and hiding the shared controls and enabling or disabling
 * commands through common::applyCommands. Both search and chapterList run m_book->searchLines over
 * the book's target file and check the result with showOutcome. rimdal_hyoji then lists the hits
 * in List3, and m_listed decides whether they are read as search hits or as chapters. CUTTO stays
 * disabled until bookHitShown enables it.
 */
#include "doctrine/KORVANMAIN.h"
#include "common/typedtext.h"
#include "commonwidgets/rowchoice.h"
#include "common/messages.h"

#include "biography/bookfiles.h"

#include "glossary/panesplitter.h"

#include "commonwidgets/busycursor.h"
#include "commonwidgets/colors.h"
#include "commonwidgets/commandstate.h"
#include "commonwidgets/menus.h"
#include "common/datafolder.h"
#include "commonwidgets/textbox.h"
#include "commonwidgets/titleplate.h"
#include "commonwidgets/twips.h"
#include "commonwidgets/uiservices.h"
#include "commonwidgets/visibility.h"
#include "commonwidgets/uniformrows.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace doctrine {

namespace {

// Gathers the fixed look handed to BookWindow: glossary entries start only at the doctrine
// category letters, the sizes and positions are in twips, and the look names the book's files and
// chapter table.
biography::BookWindow::Look doctrineLook()
{
    glossary::JitenConfig glossary;
    glossary.entryStart = glossary::kDoctrineCategories;
    glossary.searchFontPoints = 9;
    glossary.textBackground = QColor(255, 255, 192);
    return {.caption = QStringLiteral("Halvenn教教典検索"),
            .version = QStringLiteral("Halvenn教教典検索ソフト　Ver. ２.２"),
            .outerSize = QSize(12930, 8445),
            .position = QPoint(1560, 1995),
            .picture = QSize(6495, 5535),
            .pictureTitle = QStringLiteral("Halvenn教 教典"),
            .pictureSubtitle = QStringLiteral("全十章"),
            .hitListColour = QColor(0xC0, 0xFF, 0xC0),
            .manualFile = QStringLiteral("rimdal22.TXT"),
            .lmoFile = biography::kDoctrineFiles.target,
            .chapters = &biography::doctrineChapters(),
            .glossary = glossary};
}

} // namespace

// The order matters: startUp hides Label2 and Text1 and disables CUTTO, so the boxes and the menu
// actions must already exist when it runs.
KORVANMAIN::KORVANMAIN(const common::DataFolder &folder, QWidget *parent)
    : BookWindow(folder, doctrineLook(), parent)
{
    lookOfTheBoxes();
    createMenus();
    startUp();
}

void KORVANMAIN::lookOfTheBoxes()
{
    common::setColors(Label2, QColor(0xFF, 0xFF, 0x80));
    Label2->setFrameShape(QFrame::Box); // the biography's has none
    common::setGeometryTwips(Label2, 2880, 120, 3240, 360);
    common::setGeometryTwips(Text1, 360, 120, 2295, 360);
}

void KORVANMAIN::createMenus()
{
    QMenuBar *bar = menuBar();
    connect(common::addCommand(bar, "brelinserch", QStringLiteral("教典検索(&G)")), &QAction::triggered, this,
            &KORVANMAIN::searchView);
    CUTTO = common::addCommand(bar, "CUTTO", QStringLiteral("切り取り(&K)"));
    connect(CUTTO, &QAction::triggered, this, &KORVANMAIN::partCopy);
    syosai = common::addCommand(bar, "syosai", QStringLiteral("用語(&Y)"));
    // Opens the glossary with the current search term as the fallback. Registering the command
    // with m_glossary makes it enabled again when the glossary window unloads.
    connect(syosai, &QAction::triggered, this, [this] { openGlossary(m_searchTerm); });
    m_glossary.addUnloadCommand(syosai);
    QMenu *lists = bar->addMenu(QStringLiteral("一覧(&I)"));
    lists->menuAction()->setObjectName(QStringLiteral("ichiran1"));
    BRELINITIRAN = common::addCommand(lists, "BRELINITIRAN", QStringLiteral("一覧１(&R)"));
    ichirann2 = common::addCommand(lists, "ichirann2", QStringLiteral("一覧２(&S)"));
    connect(BRELINITIRAN, &QAction::triggered, this, &KORVANMAIN::wholeBook);
    connect(ichirann2, &QAction::triggered, this, &KORVANMAIN::chapterList);
    MANYUAL = common::addCommand(bar, "MANYUAL", QStringLiteral("ﾏﾆｭｱﾙ(&M)"));
    connect(MANYUAL, &QAction::triggered, this, &KORVANMAIN::manualView);
    connect(common::addCommand(bar, "OWARI", QStringLiteral("終了(&Q)")), &QAction::triggered, this,
            [] { common::ui().endProgram(); });
}

void KORVANMAIN::startUp()
{
    // If the prepared text can be neither written nor kept, refuseStart reports prepared.problem
    // and the early return leaves m_started false.
    const biography::GeneratedText book = biography::inDataFolder(m_folder, biography::kDoctrineFiles);
    const biography::Preparation prepared = biography::prepareGeneratedText(book);
    if (!biography::writeOrKeepPrepared(book, prepared)) {
        refuseStart(prepared.problem);
        return;
    }
    centrePicture();
    // Centres Label1 across the window, 200 twips below the picture. For example, an 800 px window
    // and a 180 px hint give a width of 200 and x = 300.
    common::placeBy(Label1, [this] {
        const QSize outer = outerSize();
        const QRect picture = Picture1->geometry();
        const int width = Label1->sizeHint().width() + 20;
        return QRect((common::twipsToPixels(outer.width()) - width) / 2,
                     picture.bottom() + 1 + common::twipsToPixels(200), width, common::twipsToPixels(255));
    });
    // The title view hides every search and list control, and it keeps CUTTO disabled because
    // nothing has been shown yet.
    common::hideAll({Image1, Image2, Picture2, RichTextBox1, List2, List3, Text1, Label2, Command1});
    common::applyCommands({.disable = {CUTTO}});
    m_started = true;
}

bool KORVANMAIN::showPlace(const common::Place &place)
{
    const QString term = place.value(QStringLiteral("search"));
    // A blank term returns false and leaves the current view untouched.
    if (common::isOnlyBlanks(term))
        return false;
    searchView();
    enterSearch(term);
    // "row" counts from 1, so row=3 selects List3 index 2, and showBookHit displays that hit.
    const int row = place.value(QStringLiteral("row")).toInt() - 1;
    common::showRow(List3, row, [this](int r) { showBookHit(r); });
    return true;
}

void KORVANMAIN::searchView()
{
    common::showAll({Text1, RichTextBox1, List3, Image1});
    common::hideAll({List2, Picture1, Picture2, Command1, Label2, Label1, Image2});
    Label2->clear();
    // outerSize is in twips, so an outer height of 8445 places the upper pane at (8445-700)/2 =
    // 3872.
    m_bookSplitter->placeUpper((outerSize().height() - 700) / 2, 1140);
    List3->clear();
    RichTextBox1->clear();
    Text1->clear();
    Text1->setFocus();
    m_searchTerm.clear();
    m_listed = Listed::SearchHits;
    // Forgets the loaded chapter and clears the hits, so partCopy beeps until a new hit is shown.
    m_book->forgetLoadedChapter();
    m_book->clearHits();
    common::applyCommands({.enable = {BRELINITIRAN, ichirann2, MANYUAL}, .disable = {CUTTO}});
}

bool KORVANMAIN::showOutcome(biography::SearchOutcome outcome)
{
    // Only Found returns true. NothingFound warns and clears the search box, while Failed empties
    // List3 and reports too many hits.
    switch (outcome) {
    case biography::SearchOutcome::NothingFound:
        common::ui().message(this, common::kNothingFound, QString(), common::UiServices::Icon::Warning);
        Text1->clear();
        return false;
    case biography::SearchOutcome::Failed:
        List3->clear();
        common::ui().message(this, common::kTooManyHits, common::kErrorTitle, common::UiServices::Icon::None);
        return false;
    case biography::SearchOutcome::Found:
        break;
    }
    return true;
}

void KORVANMAIN::search(const QString &term)
{
    m_listed = Listed::SearchHits;
    List3->clear();
    RichTextBox1->clear();
    biography::SearchOutcome outcome;
    {
        // The inner scope ends the busy cursor before showOutcome can open a message box.
        common::BusyCursor busy;
        outcome = m_book->searchLines(m_folder.filePath(biography::kDoctrineFiles.target), term);
    }
    if (!showOutcome(outcome))
        return;
    Text1->clear();
    rimdal_hyoji();
}

void KORVANMAIN::chapterList()
{
    // The chapters are found by searching the book's lines for "章". Setting ChapterList keeps
    // Label2 hidden in rimdal_hyoji and changes how each item is formatted.
    m_listed = Listed::ChapterList;
    common::showAll({List3, RichTextBox1, Image1});
    common::hideAll({List2, Picture1, Command1, Label2, Picture2, Image2});
    // This uses a quarter of the height where searchView uses half; an outer height of 8445 gives
    // 1936.
    m_bookSplitter->placeUpper((outerSize().height() - 700) / 4);
    Label2->clear();
    List3->clear();
    m_book->clearHits();
    RichTextBox1->clear();
    m_book->forgetLoadedChapter();
    common::applyCommands({.enable = {BRELINITIRAN, MANYUAL}, .disable = {CUTTO, ichirann2}});
    biography::SearchOutcome outcome;
    {
        common::BusyCursor busy;
        outcome = m_book->searchLines(m_folder.filePath(biography::kDoctrineFiles.target), QStringLiteral("章"));
    }
    if (!showOutcome(outcome))
        return;
    m_searchTerm.clear();
    rimdal_hyoji();
}

void KORVANMAIN::rimdal_hyoji()
{
    List3->raise();
    // CUTTO stays disabled while hits are listed and is enabled by bookHitShown once a hit's text
    // is displayed.
    if (!m_book->hits().empty())
        common::applyCommands({.disable = {CUTTO}});
    if (m_listed == Listed::SearchHits) {
        Label2->setText(m_searchTerm);
        Label2->show();
    }
    QStringList lines;
    for (const biography::LineHit &hit : m_book->hits())
        lines << biography::doctrineListItem(hit, *m_look.chapters, m_listed == Listed::SearchHits);
    common::addUniformRows(List3, lines);
    // The list pane's height follows the number of hits.
    m_bookSplitter->placeUpper(hitListHeight(int(m_book->hits().size())), 840);
}

void KORVANMAIN::bookHitShown()
{
    // Called once a hit's text is shown, which is the state partCopy requires.
    common::applyCommands({.enable = {CUTTO}});
}

void KORVANMAIN::wholeBook()
{
    common::hideAll({Picture1, Picture2, List3, List2, Text1, Label2, Command1});
    common::applyCommands({.enable = {ichirann2, MANYUAL}, .disable = {BRELINITIRAN}});
    showWholeText(QString());
    // The busy cursor lasts until the function returns and covers the whole-text read. An
    // unreadable file shows as empty text through value_or.
    common::BusyCursor busy;
    common::showText(RichTextBox1,
                     biography::wholeText(m_folder.filePath(biography::kDoctrineFiles.target)).value_or(QString()));
}

void KORVANMAIN::manualView()
{
    common::hideAll({Picture1, Picture2, Image1, Image2, Text1, RichTextBox1, List3, Label2, Command1});
    common::applyCommands({.enable = {syosai, BRELINITIRAN, ichirann2}});
    // MANYUAL is disabled only when the manual could actually be shown.
    if (showManual())
        MANYUAL->setEnabled(false);
}

void KORVANMAIN::partCopy()
{
    // Beeps instead of copying when no hit is listed or the text box is empty.
    if (m_book->hits().empty() || RichTextBox1->toPlainText().isEmpty()) {
        common::ui().beep();
        return;
    }
    copySelection();
}

} // namespace doctrine
