/*
 * Runs the term search window: a term typed in the box is searched in the chosen rendering, or a
 * range of verses is asked for in two dialogs, and either way the serials found fill m_hits.
 * kekka_hyoji lists m_hits in the display rendering and resets the selection. A row click sets
 * m_selected (1-based, 0 for none), which the commentary, copyOne and the edit commands read. The
 * edit commands change m_hits in place and relist it, and export and clipboard write m_hits in the
 * display rendering. The main-window item stays disabled while this window exists.
 */
#include "verseindex/VRDYOG.h"
#include "verseindex/lookup.h"
#include "common/messages.h"

#include "verseindex/program.h"

#include "settings/FILEDIR.h"

#include "common/blanks.h"
#include "commonwidgets/busycursor.h"
#include "commonwidgets/overwrite.h"
#include "commonwidgets/colors.h"
#include "commonwidgets/menus.h"
#include "common/cp932.h"
#include "commonwidgets/fonts.h"
#include "common/numbers.h"
#include "commonwidgets/singlewindow.h"
#include "commonwidgets/textbox.h"
#include "commonwidgets/twips.h"
#include "commonwidgets/uiservices.h"

#include "common/typedtext.h"
#include "commonwidgets/rowchoice.h"
#include "commonwidgets/uniformrows.h"
#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <functional>

namespace verseindex {

namespace {
// Local copies of the shared clipboard message and title, used by kekka_clip and copyOne.
const QString kCopied = common::kCopiedToClipboard;
const QString kClipboard = common::kClipboardTitle;
} // namespace

VRDYOG::VRDYOG(Program &program, QAction *mainItem, QWidget *parent)
    : QMainWindow(parent)
    , m_program(program)
    , m_mainItem(mainItem)
{
    // Menus are built before load, because load checks m_displayItems[0] and m_searchItems[1] and
    // disables HENSYU, Y_FILEKAKIDASHI and CLIP; run first, it would reach empty lists and null
    // actions.
    createControls();
    createMenus();
    // A chosen row of List1 goes to selectHit, which maps it to a hit.
    common::onRowChosen(List1, [this](int row) { selectHit(row); });
    load();
}

void VRDYOG::createControls()
{
    setObjectName(QStringLiteral("VRDYOG"));
    setWindowTitle(QStringLiteral("用語検索"));
    common::setMaximized(this);
    const QFont font = common::gothicFont(12);
    auto *central = new QWidget(this);
    setCentralWidget(central);

    Text1 = new QLineEdit(central);
    Text1->setAccessibleName(QStringLiteral("検索語"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setToolTip(QStringLiteral("検索用語を入力してください"));
    // Keys typed in Text1 reach eventFilter first, where Enter starts a term search and, in range
    // mode, any key with text opens the range dialogs.
    Text1->installEventFilter(this);
    // Positions are in twips (left, top, width, height); Text2 and List1 get none here, because
    // load places them by screen size.
    common::setGeometryTwips(Text1, 120, 120, 3255, 405);
    Label1 = new QLabel(central);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setToolTip(QStringLiteral("該当件数"));
    common::setGeometryTwips(Label1, 3480, 120, 855, 375);
    Label3 = new QLabel(central);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setToolTip(QStringLiteral("原文、漢字表示"));
    common::setColors(Label3, QColor(0, 96, 0), QColor(255, 255, 0));
    common::setGeometryTwips(Label3, 4440, 120, 8895, 375);
    Text2 = new QPlainTextEdit(central);
    Text2->setAccessibleName(QStringLiteral("解説"));
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setToolTip(QStringLiteral("解説"));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    List1 = new QListWidget(central);
    List1->setAccessibleName(QStringLiteral("該当一覧"));
    List1->setObjectName(QStringLiteral("List1"));
    List1->setToolTip(QStringLiteral("クリックして下さい"));
    common::setColors(List1, QColor(0, 0, 128), Qt::white);
    common::useUniformRows(List1);
    for (QWidget *w : {static_cast<QWidget *>(Text1), static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label3),
                       static_cast<QWidget *>(Text2), static_cast<QWidget *>(List1)})
        w->setFont(font);
}

void VRDYOG::createMenus()
{
    QMenuBar *bar = menuBar();
    connect(common::addCommand(bar, "kensaku", QStringLiteral("検索(&S)")), &QAction::triggered, this,
            &VRDYOG::searchCommand);
    QMenu *settei = common::addSubmenu(bar, "settei", QStringLiteral("設定(&O)"));
    QMenu *search = common::addSubmenu(settei, "KENSAKUVRD", QStringLiteral("検索Veridan(&A)"));
    // One check mark in each group: a group of exclusive actions keeps it.
    auto *searchGroup = new QActionGroup(this);
    auto *displayGroup = new QActionGroup(this);
    const struct
    {
        const char *name;
        const char *caption;
        Rendering rendering;
    } searchItems[] = {
        {"K_GEN", "原文Veridan(&G)", Rendering::Kana},
        {"K_KANJI", "漢字Veridan(&K)", Rendering::Kanji},
        {"K_ROMAJI", "ﾛｰﾏｼﾞVeridan(&R)", Rendering::Romaji},
        {"K_EIGO", "英語Veridan(&E)", Rendering::English},
    };
    // Item order follows the rendering order Kana, Kanji, Romaji, English, since chooseSearch and
    // load index m_searchItems by rendering; the range item is appended last, at index 4.
    for (const auto &item : searchItems) {
        QAction *a = common::addCommand(search, item.name, QString::fromUtf8(item.caption));
        a->setCheckable(true);
        searchGroup->addAction(a);
        const Rendering r = item.rendering;
        connect(a, &QAction::triggered, this, [this, r] { chooseSearch(r); });
        m_searchItems << a;
    }
    // The range item joins searchGroup, so checking it unchecks whichever rendering was checked,
    // and checking a rendering unchecks it.
    QAction *range = common::addCommand(search, "K_NANGOU", QStringLiteral("何号何番(&N)"));
    range->setCheckable(true);
    searchGroup->addAction(range);
    connect(range, &QAction::triggered, this, &VRDYOG::chooseRange);
    m_searchItems << range;
    QMenu *display = common::addSubmenu(settei, "HYOJIVRD", QStringLiteral("表示Veridan(&B)"));
    const struct
    {
        const char *name;
        const char *caption;
        Rendering rendering;
    } displayItems[] = {
        {"H_GEN", "原文Veridan(&G)", Rendering::Kana},
        {"H_KANJI", "漢字Veridan(&K)", Rendering::Kanji},
        {"H_ROMAJI", "ﾛｰﾏｼﾞVeridan(&R)", Rendering::Romaji},
        {"H_EIGO", "英語Veridan(&E)", Rendering::English},
    };
    for (const auto &item : displayItems) {
        QAction *a = common::addCommand(display, item.name, QString::fromUtf8(item.caption));
        a->setCheckable(true);
        displayGroup->addAction(a);
        const Rendering r = item.rendering;
        connect(a, &QAction::triggered, this, [this, r] { chooseDisplay(r); });
        m_displayItems << a;
    }
    QMenu *file = common::addSubmenu(bar, "Y_FILE", QStringLiteral("ﾌｧｲﾙ(&F)"));
    Y_FILEKAKIDASHI = common::addCommand(file, "Y_FILEKAKIDASHI", QStringLiteral("ﾌｧｲﾙ書出(&W)"));
    Y_DIR = common::addCommand(file, "Y_DIR", QStringLiteral("ﾃﾞｨﾚｸﾄﾘ設定(&D)"));
    CLIP = common::addCommand(file, "CLIP", QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞ(&C)"));
    connect(Y_FILEKAKIDASHI, &QAction::triggered, this, &VRDYOG::kekka_kakidasi);
    connect(Y_DIR, &QAction::triggered, this, &VRDYOG::openFolderWindow);
    connect(CLIP, &QAction::triggered, this, &VRDYOG::kekka_clip);
    QMenu *editMenu = common::addSubmenu(bar, "HENSYU", QStringLiteral("編集(&E)"));
    // HENSYU is the submenu's own action: disabling it greys the whole edit menu at once, which
    // stays so until a hit is selected.
    HENSYU = editMenu->menuAction();
    connect(common::addCommand(editMenu, "copy1", QStringLiteral("コピー(&C)")), &QAction::triggered, this,
            &VRDYOG::copyOne);
    connect(common::addCommand(editMenu, "HENSYU_SAKJYO", QStringLiteral("削除(&D)")), &QAction::triggered, this,
            &VRDYOG::removeSelected);
    connect(common::addCommand(editMenu, "HENSYU_MAE", QStringLiteral("前のお歌を挿入(&Y)")), &QAction::triggered, this,
            &VRDYOG::insertPrevious);
    connect(common::addCommand(editMenu, "HENSYU_TUGI", QStringLiteral("次のお歌を挿入(&Z)")), &QAction::triggered,
            this, &VRDYOG::insertNext);
    yogo1 = common::addCommand(bar, "yogo1", QStringLiteral("用語集(&Y)"));
    connect(yogo1, &QAction::triggered, this, &VRDYOG::openGlossary);
    connect(common::addCommand(bar, "Y_END", QStringLiteral("終了(&Q)")), &QAction::triggered, this, &QWidget::close);
    m_program.glossary.addUnloadCommand(yogo1);
}

void VRDYOG::load()
{
    // The commentary box and the list take their size from the screen: the list's height is the
    // screen height less 3100, so it grows with a larger screen.
    common::placeOnScreen(Text2, [](QSize screen) { return QRect(120, 600, screen.width() - 500, 975); });
    common::placeOnScreen(List1,
                          [](QSize screen) { return QRect(120, 1680, screen.width() - 500, screen.height() - 3100); });
    // While this window exists the main window's item is disabled, so it cannot be triggered
    // again; m_mainItem is a QPointer and reads as null if the action is gone.
    if (m_mainItem)
        m_mainItem->setEnabled(false);
    // Defaults are kana display and kanji search, with the matching menu items checked; a kanji
    // search keeps the input method on in Text1.
    m_display = Rendering::Kana;
    m_displayItems[0]->setChecked(true);
    m_searchRendering = Rendering::Kanji;
    m_searchItems[1]->setChecked(true);
    Text1->setAttribute(Qt::WA_InputMethodEnabled, true);
    HENSYU->setEnabled(false);
    Y_FILEKAKIDASHI->setEnabled(false);
    CLIP->setEnabled(false);
    Y_DIR->setEnabled(true);
}

// Gives back the main-window item that load disabled.
VRDYOG::~VRDYOG()
{
    if (m_mainItem)
        m_mainItem->setEnabled(true);
}

bool VRDYOG::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // In range mode every key with text opens the range dialogs and is swallowed, so nothing
        // is typed into Text1; keys such as arrows or Shift have no text and pass through.
        if (m_mode == Mode::Range && !key->text().isEmpty()) {
            gousu_kensaku();
            return true;
        }
        // In term mode, only Enter or keypad Enter with text in the box starts a search, and that
        // key is swallowed so the line edit does not act on it.
        if (m_mode == Mode::Term && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !Text1->text().isEmpty()) {
            yogo_kensaku();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void VRDYOG::chooseSearch(Rendering rendering)
{
    m_mode = Mode::Term;
    m_searchRendering = rendering;
    // The item is found as the rendering value minus one, so Kana must be 1 through English 4 in
    // menu order. The input method stays on only for kana and kanji terms.
    m_searchItems[int(rendering) - 1]->setChecked(true);
    const bool japanese = rendering == Rendering::Kana || rendering == Rendering::Kanji;
    Text1->setAttribute(Qt::WA_InputMethodEnabled, japanese);
    // An English search switches the display to English as well, checking the fourth display item.
    if (rendering == Rendering::English) {
        m_display = Rendering::English;
        m_displayItems[3]->setChecked(true);
        // What the list shows is what copies and exports write.
        if (!m_hits.empty())
            kekka_hyoji();
    }
    // The box is emptied for the new term; the earlier results stay until the next search.
    Text1->clear();
    Text1->setFocus();
}

void VRDYOG::chooseRange()
{
    m_mode = Mode::Range;
    m_searchItems[4]->setChecked(true);
    Text1->setAttribute(Qt::WA_InputMethodEnabled, false);
    // set_verse_serial runs before the dialogs, ahead of every verse_serial call they make.
    m_program.module.set_verse_serial();
    gousu_kensaku();
}

void VRDYOG::chooseDisplay(Rendering rendering)
{
    m_display = rendering;
    m_displayItems[int(rendering) - 1]->setChecked(true);
    if (!m_hits.empty())
        kekka_hyoji();
}

void VRDYOG::searchCommand()
{
    Text2->clear();
    Text1->clear();
    // In range mode the search command goes straight to the dialogs; in term mode it only clears
    // the boxes and waits for Enter.
    if (m_mode == Mode::Range)
        gousu_kensaku();
    Text1->setFocus();
}

void VRDYOG::startSearchState()
{
    // Edit, export and clipboard stay off until kekka_hyoji relists; the folder command stays on.
    HENSYU->setEnabled(false);
    Y_FILEKAKIDASHI->setEnabled(false);
    CLIP->setEnabled(false);
    Y_DIR->setEnabled(true);
    clearResults();
}

void VRDYOG::clearResults()
{
    List1->clear();
    Label1->clear();
    Label3->clear();
    m_hits.clear();
    m_selected = 0;
}

void VRDYOG::yogo_kensaku()
{
    const QString typed = common::typedTerm(Text1->text());
    // An empty or blank-only term leaves the earlier results and commentary in place.
    if (common::isOnlyBlanks(typed))
        return;
    m_searchTerm = typed;
    Text2->clear();
    startSearchState();
    // The term is rewritten for the chosen rendering before use, and m_searchTerm keeps that form,
    // which export naming and the glossary later receive.
    m_searchTerm = searchTermFor(m_searchRendering, m_searchTerm);
    // When the rendering's data file can't be read, no search runs and kekka_hyoji shows the
    // emptied list with a count of 0.
    if (const auto unreadable = unreadableFileFor(m_program.module.folder(), m_searchRendering)) {
        common::ui().message(this, *unreadable + QStringLiteral(" が読み込めません"), common::kErrorTitle,
                             common::UiServices::Icon::Warning);
        kekka_hyoji();
        return;
    }
    {
        common::BusyCursor busy;
        // The busy cursor is scoped to the search, so it is restored before the no-hit message
        // appears.
        m_hits = termSearch(m_program.module.folder(), m_searchRendering, m_searchTerm);
    }
    if (m_hits.empty())
        common::ui().message(this, QStringLiteral("その用語はありません！"), QStringLiteral("用語検索"),
                             common::UiServices::Icon::Warning);
    kekka_hyoji();
}

void VRDYOG::gousu_kensaku()
{
    // Each range search starts from an empty list and term; Text1 shows the range only after both
    // ends are given.
    startSearchState();
    Text1->clear();
    m_searchTerm.clear();
    const auto ended = [this] { clearResults(); };
    // One end of the range: its part and verse asked, read and looked up.
    struct End
    {
        QString part, verse;
        int serial = 0;
    };
    enum class Answer { Given, Cancelled, NotANumber, OutsideTable };
    const QString title = QStringLiteral("号数による検索");
    // Asks for a part, then for a verse with a prompt built from the part, and an empty answer to
    // either counts as cancel. Both answers pass through convertPairDigits before parsing, and
    // only a pair inside the table is looked up as a serial.
    const auto askEnd = [&](const QString &partPrompt, const QString &partTitle,
                            const std::function<QString(const QString &)> &versePrompt, End &end) {
        end.part = common::ui().ask(this, partPrompt, partTitle);
        if (end.part.isEmpty())
            return Answer::Cancelled;
        end.verse = common::ui().ask(this, versePrompt(end.part), title);
        if (end.verse.isEmpty())
            return Answer::Cancelled;
        convertPairDigits(end.part, end.verse);
        const auto part = rangeNumber(end.part), verse = rangeNumber(end.verse);
        if (!part || !verse)
            return Answer::NotANumber;
        if (!VRDBK1::inTable(*part, *verse))
            return Answer::OutsideTable;
        end.serial = m_program.module.verse_serial(*part, *verse);
        return Answer::Given;
    };
    // What an answer that is not a verse ends in.
    const auto refuse = [&](Answer answer) {
        // A non-numeric answer only beeps, because the list is already empty from
        // startSearchState. A pair outside the table gets the kInvalid message; then, as on
        // cancel, the results are cleared.
        if (answer == Answer::NotANumber) {
            common::ui().beep();
            return;
        }
        if (answer == Answer::OutsideTable)
            common::ui().message(this, kInvalid, common::kErrorTitle, common::UiServices::Icon::None);
        ended();
    };
    // Loops only when the second end comes before the first; the user then enters both ends again
    // from the start.
    for (;;) {
        End from, to;
        Answer answer = askEnd(
            QStringLiteral("何号？"), QStringLiteral("号数検索"),
            [](const QString &part) { return part + QStringLiteral("号  何番？"); }, from);
        if (answer != Answer::Given)
            return refuse(answer);
        const QString first = from.part + QStringLiteral("号") + from.verse + QStringLiteral("番～");
        answer = askEnd(
            first + QStringLiteral("\r") + QStringLiteral("何号？"), title,
            [&first](const QString &part) {
                return first + QStringLiteral("\r") + part + QStringLiteral("号何番まで？");
            },
            to);
        if (answer != Answer::Given)
            return refuse(answer);
        // Ends compare by serial, not by their text: a first end at serial 120 and a second at 118
        // beeps and asks again, while equal serials give one verse.
        if (to.serial < from.serial) {
            common::ui().beep();
            continue;
        }
        if (from.serial < 1) {
            // A first pair that is no verse: the list cannot be filled.
            ended();
            common::ui().message(this, kInvalid, common::kErrorTitle, common::UiServices::Icon::None);
            return;
        }
        // Every serial of the range, both ends included, becomes a hit: serials 10 to 12 give the
        // hits 10, 11 and 12.
        for (int serial = from.serial; serial <= to.serial; ++serial)
            m_hits.push_back(serial);
        // For parts 5 and 6 the term reads 5号3番～6号1番まで; kekka_hyoji puts it into Text1, and export
        // names its file from it.
        m_searchTerm = first + to.part + QStringLiteral("号") + to.verse + QStringLiteral("番まで");
        kekka_hyoji();
        return;
    }
}

void VRDYOG::kekka_hyoji()
{
    common::BusyCursor busy;
    HENSYU->setEnabled(false);
    Y_FILEKAKIDASHI->setEnabled(true);
    Y_DIR->setEnabled(true);
    CLIP->setEnabled(true);
    List1->clear();
    // The count is of verses, not of list rows, because hitLines gives several lines per verse.
    Label1->setText(QStringLiteral("%1件").arg(m_hits.size()));
    Label3->clear();
    // Relisting drops the selection, so the edit menu is off until a row is chosen again.
    m_selected = 0;
    common::addUniformRows(List1, hitLines(m_program.module, m_hits, m_display));
    // Setting the text from code raises no key event, so eventFilter does not restart the range
    // dialogs.
    if (m_mode == Mode::Range)
        Text1->setText(m_searchTerm);
}

void VRDYOG::selectHit(int row)
{
    // hitOfLine turns a list row into a 1-based hit number; a result outside 1..m_hits.size()
    // means no hit and clears the selection without touching the labels.
    m_selected = hitOfLine(row);
    if (m_selected < 1 || m_selected > int(m_hits.size())) {
        m_selected = 0;
        return;
    }
    HENSYU->setEnabled(true);
    const HitDetail detail = hitDetail(m_program.module, m_hits[size_t(m_selected - 1)], m_display);
    Label3->setText(detail.label);
    common::showText(Text2, detail.commentary);
}

void VRDYOG::kekka_kakidasi()
{
    if (m_hits.empty()) {
        common::ui().beep();
        return;
    }
    // No path means the export folder can't be used. An existing file is replaced only if the user
    // agrees, and a refusal ends here with no message.
    const auto path = exportFilePath(m_program.module.export_folder, m_searchTerm, m_display);
    if (path && !common::mayReplace(this, *path, QStringLiteral("ファイル書き出し")))
        return;
    common::BusyCursor busy;
    const bool written = path && writeExport(m_program.module, *path, m_hits, m_display);
    // The cursor is restored before either message box opens.
    busy.release();
    if (!written) {
        common::ui().message(this, QStringLiteral("設定されたﾄﾞﾗｲﾌﾞ、ﾃﾞｨﾚｸﾄﾘが用意されていません"), common::kErrorTitle,
                             common::UiServices::Icon::None);
        return;
    }
    common::ui().message(this, m_program.module.export_folder + QStringLiteral("に書き出しました"),
                         QStringLiteral("ファイル書き出し"), common::UiServices::Icon::Warning);
}

void VRDYOG::kekka_clip()
{
    if (m_hits.empty()) {
        common::ui().beep();
        return;
    }
    // Above kMaxClipboardHits nothing is copied, and the clipboard keeps its content.
    if (int(m_hits.size()) > kMaxClipboardHits) {
        common::ui().message(this, QStringLiteral("件数が多すぎます"), common::kErrorTitle,
                             common::UiServices::Icon::None);
        return;
    }
    // The clipboard is emptied first, then receives every block joined, one clipboardBlock per hit
    // in m_hits order.
    common::ui().setClipboardText(QString());
    QString text;
    {
        common::BusyCursor busy;
        for (int serial : m_hits)
            text += clipboardBlock(m_program.module, serial, m_display);
    }
    common::ui().setClipboardText(text);
    common::ui().message(this, kCopied, kClipboard, common::UiServices::Icon::Warning);
}

void VRDYOG::copyOne()
{
    common::ui().setClipboardText(QString());
    // The clipboard is emptied before the check, so with no hit selected it is left empty and no
    // message shows.
    if (m_selected < 1 || m_selected > int(m_hits.size()))
        return;
    common::ui().setClipboardText(clipboardBlock(m_program.module, m_hits[size_t(m_selected - 1)], m_display));
    common::ui().message(this, kCopied, kClipboard, common::UiServices::Icon::Warning);
}

bool VRDYOG::edit(bool (*operation)(std::vector<int> &, int))
{
    // operation gets the hit list and the 1-based selection and reports success; with no selection
    // or a refused edit, only a beep follows. A changed list is relisted, which resets m_selected
    // to 0.
    if (m_selected == 0 || !operation(m_hits, m_selected)) {
        common::ui().beep();
        return false;
    }
    kekka_hyoji();
    return true;
}

void VRDYOG::removeSelected()
{
    // The verse shown is gone: its commentary goes with its line.
    if (edit(&removeHit))
        Text2->clear();
}
void VRDYOG::insertPrevious()
{
    edit(&insertPreviousVerse);
}
void VRDYOG::insertNext()
{
    edit(&insertNextVerse);
}

void VRDYOG::openGlossary()
{
    m_program.glossary.open(this, yogo1, m_searchTerm);
}

void VRDYOG::openFolderWindow()
{
    // showOnce keeps a single folder window in m_program.folderWindow and builds it with this
    // lambda only when needed.
    common::showOnce(m_program.folderWindow, [this] {
        // Not a child of this window: a folder typed there survives this
        // window's closing.
        auto *window = new settings::FILEDIR(m_program.module.folder(), settings::FiledirVariant::verseIndex());
        // The connection captures Program, not this, and has the window as its context, so a
        // chosen export folder still reaches the module after this window closes.
        Program *program = &m_program;
        connect(window, &settings::FILEDIR::exportFolderChosen, window,
                [program](const QString &folder) { program->module.export_folder = folder; });
        window->load();
        return window;
    });
}

Program::~Program()
{
    // The folder window has no parent, so Program deletes it.
    delete folderWindow;
}

} // namespace verseindex
