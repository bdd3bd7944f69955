/*
 * Builds the main window for the two books on top of the shared book window: the biography,
 * searched line by line, and the anecdote collection, searched story by story. The constructor
 * adds the anecdote list and its splitter, then the menus, then start-up, which prepares both
 * generated texts before hiding everything but the title picture. A search runs through
 * searchView, which sets m_mode and clears the lists and hits, then search, which fills either
 * m_anecdotes or the book pane's hits and records in m_listed which list now holds them. The copy
 * and export commands read m_listed and those hits to decide whether there is anything to act on.
 */
#include "biography/KORVANMAIN.h"
#include "common/typedtext.h"
#include "common/messages.h"

#include "biography/bookfiles.h"

#include "settings/FILEDIR.h"
#include "settings/foldersetting.h"
#include "glossary/panesplitter.h"

#include "common/blanks.h"
#include "commonwidgets/busycursor.h"
#include "commonwidgets/overwrite.h"
#include "commonwidgets/colors.h"
#include "commonwidgets/commandstate.h"
#include "commonwidgets/menus.h"
#include "common/datafolder.h"
#include "commonwidgets/fonts.h"
#include "commonwidgets/singlewindow.h"
#include "commonwidgets/textbox.h"
#include "common/textfile.h"
#include "commonwidgets/titleplate.h"
#include "commonwidgets/twips.h"
#include "commonwidgets/uiservices.h"
#include "commonwidgets/visibility.h"

#include "commonwidgets/rowchoice.h"
#include "commonwidgets/uniformrows.h"
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace biography {

namespace {

// Shown when a search finds nothing or fails.
const QString kNothingFound = common::kNothingFound;
const QString kTooMany = common::kTooManyHits;

// The captions, sizes in twips, colours, manual and chapter table that the shared book window lays
// itself out from; the .lmo file named here is the biography's generated text.
BookWindow::Look biographyLook()
{
    return {.caption = QStringLiteral("Brelin・Korvan篇検索"),
            .version = QStringLiteral("Halvenn教Brelin・Korvan篇検索ソフト　Ver. 3.5"),
            .outerSize = QSize(12240, 8460),
            .position = QPoint(1845, 1710),
            .picture = QSize(7695, 4815),
            .pictureTitle = QStringLiteral("Brelin・Korvan篇"),
            .pictureSubtitle = QStringLiteral("伝記と逸話の検索"),
            .hitListColour = QColor(0xFF, 0xC0, 0xC0),
            .manualFile = QStringLiteral("LUMO35.TXT"),
            .lmoFile = kBiographyFiles.target,
            .chapters = &biographyChapters(),
            .glossary = glossary::JitenConfig()};
}

} // namespace

// The order matters: startUp hides List1 and disables the copy and export commands, so the list
// and the menus must already exist when it runs.
KORVANMAIN::KORVANMAIN(const common::DataFolder &folder, QWidget *parent)
    : BookWindow(folder, biographyLook(), parent)
{
    createAnecdoteList();
    createMenus();
    startUp();
}

void KORVANMAIN::createAnecdoteList()
{
    // List1 lives in the base window's central widget and holds one anecdote title per row.
    List1 = new QListWidget(m_central);
    List1->setAccessibleName(QStringLiteral("該当一覧"));
    List1->setObjectName(QStringLiteral("List1"));
    List1->setToolTip(QStringLiteral("クリックしてください"));
    List1->setCursor(Qt::ArrowCursor);
    List1->setFont(common::gothicFont(12));
    common::setColors(List1, QColor(0xFF, 0xC0, 0xFF));
    common::useUniformRows(List1);
    // Label2 comes from the base window; it shows the search term above the hits.
    common::setColors(Label2, QColor(0x80, 0xFF, 0x80));
    common::setGeometryTwips(Label2, 2880, 120, 2520, 375);
    // This splitter shares RichTextBox1 with the biography's splitter; its upper pane starts at
    // 1100, and on resize the lambda gives half the window height less 700, e.g. a height of 4700
    // gives 2000.
    m_anecdoteSplitter = new glossary::PaneSplitter(
        this, List1, RichTextBox1, Image2, Picture2,
        {glossary::PaneSplitter::Reference::Window, 1100, [](int h) { return (h - 700) / 2; }}, this);
    // Choosing a row shows that anecdote's text in the pane.
    common::onRowChosen(List1, [this](int row) { showAnecdote(row); });
}

void KORVANMAIN::createMenus()
{
    QMenuBar *bar = menuBar();
    // The first two commands switch to the search view of one book.
    connect(common::addCommand(bar, "brelinserch", QStringLiteral("Brelin検索(&G)")), &QAction::triggered, this,
            [this] { searchView(Mode::Biography); });
    connect(common::addCommand(bar, "SERCH", QStringLiteral("Korvan篇検索(&S)")), &QAction::triggered, this,
            [this] { searchView(Mode::Anecdotes); });
    QMenu *file = bar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    // FILE1 is the menu's own action, so the whole ﾌｧｲﾙ menu can be enabled or disabled with the
    // other commands.
    FILE1 = file->menuAction();
    FILE1->setObjectName(QStringLiteral("FILE1"));
    CLIP1 = common::addCommand(file, "CLIP1", QStringLiteral("全文コピー(&C)"));
    CUTTO = common::addCommand(file, "CUTTO", QStringLiteral("一部コピー(&K)"));
    KAKIDASI = common::addCommand(file, "KAKIDASI", QStringLiteral("ﾌｧｲﾙ書出(&A)"));
    QAction *DIRCTR1 = common::addCommand(file, "DIRCTR1", QStringLiteral("ﾄﾞﾗｲﾌﾞ指定(&D)"));
    connect(CLIP1, &QAction::triggered, this, &KORVANMAIN::fullCopy);
    connect(CUTTO, &QAction::triggered, this, &KORVANMAIN::partCopy);
    connect(KAKIDASI, &QAction::triggered, this, &KORVANMAIN::kakidasi);
    connect(DIRCTR1, &QAction::triggered, this, &KORVANMAIN::folderWindow);
    syosai = common::addCommand(bar, "syosai", QStringLiteral("用語(&Y)"));
    // The glossary opens on the last search term.
    connect(syosai, &QAction::triggered, this, [this] { openGlossary(m_searchTerm); });
    m_glossary.addUnloadCommand(syosai);
    QMenu *lists = bar->addMenu(QStringLiteral("一覧(&W)"));
    lists->menuAction()->setObjectName(QStringLiteral("itiran2"));
    BRELINITIRAN = common::addCommand(lists, "BRELINITIRAN", QStringLiteral("Brelin一覧(&R)"));
    itiran = common::addCommand(lists, "itiran", QStringLiteral("Korvan篇一覧(&B)"));
    // true shows the whole biography, false the whole anecdote book.
    connect(BRELINITIRAN, &QAction::triggered, this, [this] { wholeBook(true); });
    connect(itiran, &QAction::triggered, this, [this] { wholeBook(false); });
    MANYUAL = common::addCommand(bar, "MANYUAL", QStringLiteral("ﾏﾆｭｱﾙ(&M)"));
    connect(MANYUAL, &QAction::triggered, this, &KORVANMAIN::manualView);
    connect(common::addCommand(bar, "OWARI", QStringLiteral("終了(&Q)")), &QAction::triggered, this,
            [] { common::ui().endProgram(); });
}

void KORVANMAIN::startUp()
{
    // A refusal ends start-up here, before the title view is laid out and before m_started is set.
    if (const auto problem = prepareFiles()) {
        refuseStart(*problem);
        return;
    }
    centrePicture();
    placeCaption();
    // Only the title picture and its caption stay visible; the copy and export commands wait until
    // there is something to copy.
    common::hideAll({Image1, Image2, Picture2, List1, List2, List3, Text1, RichTextBox1, Label2, Command1});
    common::applyCommands({.disable = {CLIP1, CUTTO, KAKIDASI}});
    // The export folder starts as the one saved in LUMO.DIR; the folder window and each export can
    // change it later.
    m_exportFolder = settings::readFolderSetting(m_folder.filePath(QStringLiteral("LUMO.DIR"))).folder;
    m_started = true;
}

std::optional<QString> KORVANMAIN::prepareFiles()
{
    // Everything is decided before anything is written: a start that refuses
    // leaves the folder as it found it.
    const GeneratedText biography = inDataFolder(m_folder, kBiographyFiles);
    const GeneratedText anecdotes = inDataFolder(m_folder, kAnecdoteFiles);
    // Both preparations run before either write, so a refusal from the anecdote file also leaves
    // the biography file unwritten.
    const Preparation book = prepareGeneratedText(biography);
    const Preparation stories = prepareGeneratedText(anecdotes);
    // When both are refused, the biography's problem is the one reported.
    if (book.refused || stories.refused)
        return book.refused ? book.problem : stories.problem;
    // A target that cannot be written is kept in memory instead, so start-up goes on from a
    // read-only folder.
    writeOrKeepPrepared(biography, book);
    writeOrKeepPrepared(anecdotes, stories);
    return std::nullopt;
}

void KORVANMAIN::placeCaption()
{
    // The caption sits 200 twips below the picture's bottom edge, as wide as the picture and 255
    // twips high.
    common::placeBy(Label1, [this] {
        const QRect picture = Picture1->geometry();
        return QRect(picture.left(), picture.bottom() + 1 + common::twipsToPixels(200), picture.width(),
                     common::twipsToPixels(255));
    });
    Label1->show();
}

void KORVANMAIN::resizeEvent(QResizeEvent *event)
{
    // Re-centring waits until Picture1 exists, since a resize can arrive while it is still null.
    BookWindow::resizeEvent(event);
    if (Picture1) {
        centrePicture();
        placeCaption();
    }
}

void KORVANMAIN::searchView(Mode mode)
{
    m_mode = mode;
    const bool biography = mode == Mode::Biography;
    // List3 holds biography hits and List1 anecdote hits; the list of the other book is hidden.
    QListWidget *list = biography ? List3 : List1;
    common::showAll({Text1, RichTextBox1, list});
    common::hideAll({biography ? List1 : List3, List2, Picture1, Picture2, Command1, Label2});
    Label2->clear();
    (biography ? Image1 : Image2)->show();
    (biography ? Image2 : Image1)->hide();
    const QSize outer = outerSize();
    // The pane ends 1140 above the window's bottom in this view.
    (biography ? m_bookSplitter : m_anecdoteSplitter)->placeUpper((outer.height() - 700) / 2, 1140);
    List1->clear();
    List3->clear();
    RichTextBox1->clear();
    Text1->clear();
    Text1->setFocus();
    // The old term and hits are dropped together, so the copy and export checks find nothing until
    // a new search succeeds.
    m_searchTerm.clear();
    if (biography) {
        m_book->clearHits();
        m_book->forgetLoadedChapter();
    } else {
        m_anecdotes.clear();
    }
    common::applyCommands({.enable = {FILE1, BRELINITIRAN, itiran, MANYUAL}, .disable = {CLIP1, CUTTO, KAKIDASI}});
}

void KORVANMAIN::search(const QString &term)
{
    // The busy cursor is released before any message box, so the message does not appear under a
    // wait cursor.
    common::BusyCursor busy;
    SearchOutcome outcome;
    if (m_mode == Mode::Anecdotes) {
        List1->clear();
        RichTextBox1->clear();
        // The anecdote search reads korvan.lmo and fills m_anecdotes; the biography search goes
        // through the book pane, which keeps its own hits.
        outcome = anecdoteSearch(m_folder.filePath(kAnecdoteFiles.target), term, m_anecdotes);
    } else {
        List3->clear();
        RichTextBox1->clear();
        outcome = m_book->searchLines(m_folder.filePath(kBiographyFiles.target), term);
    }
    busy.release();
    switch (outcome) {
    case SearchOutcome::NothingFound:
        common::ui().message(this, kNothingFound, QString(), common::UiServices::Icon::Warning);
        // Only the biography view clears the typed term after an empty search; the anecdote view
        // keeps it.
        if (m_mode == Mode::Biography)
            Text1->clear();
        return;
    // A failed search is reported with the too-many-hits message and leaves the lists as they were
    // cleared.
    case SearchOutcome::Failed:
        common::ui().message(this, kTooMany, common::kErrorTitle, common::UiServices::Icon::None);
        return;
    case SearchOutcome::Found:
        break;
    }
    Text1->clear();
    if (m_mode == Mode::Anecdotes) {
        // m_listed changes only here, after a search with hits, and tells the copy and export
        // commands which hits to check.
        m_listed = Mode::Anecdotes;
        korvan_hyoji();
    } else {
        m_listed = Mode::Biography;
        brelin_hyoji();
    }
}

void KORVANMAIN::korvan_hyoji()
{
    List1->clear();
    List1->raise();
    // Export is offered as soon as there are hits; full copy and part copy stay off until an
    // anecdote is shown.
    if (!m_anecdotes.empty())
        common::applyCommands({.enable = {FILE1, KAKIDASI}, .disable = {CLIP1, CUTTO}});
    Label2->setText(m_searchTerm);
    Label2->show();
    QStringList titles;
    for (const AnecdoteHit &hit : m_anecdotes)
        titles << hit.title;
    common::addUniformRows(List1, titles);
    // The list's height follows the number of hits, and the lower pane ends 840 above the window's
    // bottom.
    m_anecdoteSplitter->placeUpper(hitListHeight(int(m_anecdotes.size())), 840);
}

void KORVANMAIN::brelin_hyoji()
{
    List3->raise();
    if (!m_book->hits().empty())
        common::applyCommands({.disable = {CLIP1, CUTTO, KAKIDASI}});
    Label2->setText(m_searchTerm);
    Label2->show();
    QStringList lines;
    for (const LineHit &hit : m_book->hits())
        lines << biographyListItem(hit, *m_look.chapters);
    common::addUniformRows(List3, lines);
    m_bookSplitter->placeUpper(hitListHeight(int(m_book->hits().size())), 840);
}

void KORVANMAIN::bookHitShown()
{
    // Called when a biography hit's chapter is shown: part copy and the ﾌｧｲﾙ menu come on, full
    // copy goes off.
    common::applyCommands({.enable = {FILE1, CUTTO}, .disable = {CLIP1}});
}

bool KORVANMAIN::showPlace(const common::Place &place)
{
    // A place without a search term, or with blanks only, is declined by returning false.
    const QString term = place.value(QStringLiteral("search"));
    if (common::isOnlyBlanks(term))
        return false;
    const bool anecdotes = place.contains(QStringLiteral("anecdotes"));
    searchView(anecdotes ? Mode::Anecdotes : Mode::Biography);
    enterSearch(term);
    // row counts from 1, so row=1 picks the first hit; a missing row gives -1, out of range for
    // both lists.
    const int row = place.value(QStringLiteral("row")).toInt() - 1;
    if (anecdotes)
        common::showRow(List1, row, [this](int r) { showAnecdote(r); });
    else
        common::showRow(List3, row, [this](int r) { showBookHit(r); });
    return true;
}

void KORVANMAIN::showAnecdote(int row)
{
    // Rows outside the hits, including -1 for no selection, show nothing.
    if (row < 0 || row >= int(m_anecdotes.size()))
        return;
    common::showText(RichTextBox1, m_anecdotes[size_t(row)].text);
    common::applyCommands({.enable = {FILE1, CLIP1, CUTTO}});
    // The trimmed search term is selected at its first place in the anecdote; an empty term
    // selects nothing.
    const QString term = common::trimBlanks(m_searchTerm);
    const qsizetype at = term.isEmpty() ? -1 : m_anecdotes[size_t(row)].text.indexOf(term);
    if (at >= 0)
        common::selectInBox(RichTextBox1, at, term.size());
}

void KORVANMAIN::wholeBook(bool biography)
{
    common::hideAll({Picture1, Picture2, List1, List2, List3, Text1, Label2, Command1});
    QAction *shown = biography ? BRELINITIRAN : itiran;
    QAction *other = biography ? itiran : BRELINITIRAN;
    // The command for the book now shown is disabled and the other enabled, so the user can switch
    // between the two books.
    common::applyCommands({.enable = {FILE1, other, MANYUAL}, .disable = {shown}});
    showWholeText(QString());
    common::BusyCursor busy;
    // The chosen book's generated .lmo is read; when that gives no text the pane is left empty.
    const auto text = wholeText(m_folder.filePath(biography ? kBiographyFiles.target : kAnecdoteFiles.target));
    common::showText(RichTextBox1, text.value_or(QString()));
}

void KORVANMAIN::manualView()
{
    common::hideAll({Picture1, Picture2, Image1, Image2, Text1, RichTextBox1, List1, List3, Label2, Command1});
    common::applyCommands({.enable = {FILE1, syosai, BRELINITIRAN, itiran}});
    // The manual command stays enabled when the manual could not be shown, so it can be tried
    // again.
    if (showManual())
        MANYUAL->setEnabled(false);
}

void KORVANMAIN::fullCopy()
{
    const QString text = common::boxText(RichTextBox1);
    // With no anecdote hits or an empty pane there is nothing to copy, and the command only beeps.
    if (m_anecdotes.empty() || text.isEmpty()) {
        common::ui().beep();
        return;
    }
    common::ui().setClipboardText(QString());
    common::ui().setClipboardText(text);
    common::ui().message(this, common::kCopiedToClipboard, common::kClipboardTitle, common::UiServices::Icon::None);
}

void KORVANMAIN::partCopy()
{
    // Part copy needs hits in the list last filled and some text in the pane.
    const bool nothing = (m_listed == Mode::Biography && m_book->hits().empty())
        || (m_listed == Mode::Anecdotes && m_anecdotes.empty()) || RichTextBox1->toPlainText().isEmpty();
    if (nothing) {
        common::ui().beep();
        return;
    }
    copySelection();
}

void KORVANMAIN::kakidasi()
{
    if ((m_listed == Mode::Biography && m_book->hits().empty())
        || (m_listed == Mode::Anecdotes && m_anecdotes.empty())) {
        common::ui().beep();
        return;
    }
    const QString paneText = common::boxText(RichTextBox1);
    // This decides what is written: the pane's text, or every anecdote found, one per line, when
    // there are anecdote hits but the pane is empty.
    const bool pane = m_anecdotes.empty() || !paneText.isEmpty();
    common::BusyCursor busy;
    QString folder = m_exportFolder;
    // The selected anecdote row is passed counting from 1, or 0 when no row is selected.
    const int selected = List1->currentRow() >= 0 && List1->currentItem()->isSelected() ? List1->currentRow() + 1 : 0;
    // bookExportPath may change the folder, and that change is kept for the next export.
    const auto path = bookExportPath(folder, m_searchTerm, pane ? std::optional<int>(selected) : std::nullopt);
    m_exportFolder = folder;
    // The busy cursor is dropped before asking whether to replace an existing file; declining ends
    // the export without a message.
    if (path) {
        busy.release();
        if (!common::mayReplace(this, *path, QStringLiteral("ﾌｧｲﾙ書出")))
            return;
    }
    bool written = false;
    if (path) {
        common::TextWriter writer(*path);
        if (writer.open()) {
            if (pane) {
                writer.writeLine(paneText);
            } else {
                for (const AnecdoteHit &hit : m_anecdotes)
                    writer.writeLine(hit.text);
            }
            // Success rests on commit: a file that opened but did not commit still counts as not
            // written.
            written = writer.commit();
        }
    }
    busy.release();
    // No path, a file that would not open and a failed commit all give the same message.
    if (!written) {
        common::ui().message(this, QStringLiteral("ディスクが用意されていません"), common::kErrorTitle,
                             common::UiServices::Icon::None);
        return;
    }
    common::ui().message(this, m_exportFolder + QStringLiteral("に書き出ししました"), QStringLiteral("ﾌｧｲﾙ書出"),
                         common::UiServices::Icon::Warning);
}

void KORVANMAIN::folderWindow()
{
    common::hideAll({Picture2, Image1, Image2});
    // m_folderWindow is a QPointer, so it empties when the folder window is destroyed and showOnce
    // can build a new one.
    common::showOnce(m_folderWindow, [this] {
        auto *window = new settings::FILEDIR(m_folder, settings::FiledirVariant::biography(), this);
        // A folder chosen in that window becomes the folder for the next export.
        connect(window, &settings::FILEDIR::exportFolderChosen, this,
                [this](const QString &folder) { m_exportFolder = folder; });
        window->load();
        return window;
    });
}

} // namespace biography
