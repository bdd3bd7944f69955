/*
 * Switches the directions window between its views and fills them. applyView() shows each view's
 * controls and sets its commands; runSearch() adds a result set to ResultHistory, and hyoji()
 * draws the set at the history's position into List1, while clickEntry() puts one hit in Text1.
 * Views that cover a set call leaveSets(), so that ▲ brings the set back. shownEntries() and
 * shownName() answer from the registered file when m_shown says so, and otherwise from the set
 * shown last. Narrowing writes a set's hits to a work file that the next search reads instead of
 * the corpus.
 */
#include "directions/pellor_main.h"
#include "common/messages.h"

#include "directions/pellortexts.h"
#include "directions/listfiles.h"
#include "settings/editorsettings.h"
#include "settings/initial/FILEDIR.h"
#include "glossary/panesplitter.h"
#include "common/blanks.h"
#include "commonwidgets/busycursor.h"
#include "commonwidgets/commandstate.h"
#include "common/datafolder.h"
#include "commonwidgets/manuallist.h"
#include "commonwidgets/rowchoice.h"
#include "commonwidgets/singlewindow.h"
#include "commonwidgets/textbox.h"
#include "commonwidgets/titleplate.h"
#include "commonwidgets/twips.h"
#include "common/typedtext.h"
#include "commonwidgets/uiservices.h"
#include "commonwidgets/uniformrows.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace directions {

using namespace texts;

// Each view shows only its own controls; the commands it names change, the
// others keep their state.
void pellor_main::applyView(View view)
{
    struct ViewState
    {
        QList<QWidget *> shown;
        common::CommandState commands;
    };
    // These three commands need a chosen entry: clickEntry() enables them, and entering a set or a
    // registered file disables them.
    const QList<QAction *> copies = {CLIP1, CUTTO, delete1};
    ViewState s;
    switch (view) {
    case View::Title:
        s = {{Image1, Label4}, {.enable = {SETUMEI, t_hyojii, I_HYOUJI, START1}, .disable = {FILE1, taiki}}};
        break;
    case View::Search:
        s = {{List1, Text1, Text3, Image2},
             {.enable = {ITIRAN, SETUMEI, t_hyojii, taiki}, .disable = {FILE1}, .show = {touroku}}};
        break;
    case View::Set:
        s = {{List1, Text1, Text3, Image2, Label1},
             {.enable = {ITIRAN, FILE1, SETUMEI, START1, I_HYOUJI, DIRCTR1}, .disable = copies, .show = {touroku}}};
        break;
    case View::Manual:
        s = {{}, {.enable = {taiki, ITIRAN, t_hyojii}, .disable = {FILE1}}};
        break;
    case View::Settings:
        s = {{}, {.enable = {SETUMEI, ITIRAN, EDITER, taiki}, .disable = {FILE1, CLIP1, CUTTO, kakidasi, kakidasi_w}}};
        break;
    case View::RegisteredList:
        s = {{File2},
             {.enable = {START1, I_HYOUJI, DIRCTR1, SETUMEI, taiki, t_hyojii}, .disable = {FILE1}, .hide = {touroku}}};
        break;
    case View::RegisteredFile:
        s = {{List1, Text1, Image2, Label1},
             {.enable = {ITIRAN, FILE1, SETUMEI, I_HYOUJI, DIRCTR1},
              .disable = copies + QList<QAction *>{kakidasi, kakidasi_w}}};
        break;
    case View::OnePage:
        s = {{RichTextBox1, Label3}, {.enable = {taiki, SETUMEI}, .disable = {FILE1, ITIRAN}}};
        break;
    case View::Editor:
        s = {{Image1}, {.enable = {SETUMEI, taiki, ITIRAN, EDITER}, .disable = {FILE1}}};
        break;
    }
    // These are all the controls the views switch. A control in a view's list is shown and every
    // other one is hidden, so Command1, in no list, is hidden by each view until hyoji() shows it.
    const QList<QWidget *> all
        = {Text3, Command1, Label1, Label3, List1, Text1, Image2, Picture1, List2, File2, RichTextBox1, Image1, Label4};
    for (QWidget *w : all)
        w->setVisible(s.shown.contains(w));
    common::applyCommands(s.commands);
}

void pellor_main::updatePaging()
{
    // Called after every history move, so ▲ and ▼ match the position.
    modoru->setEnabled(m_history.canGoBack());
    susumu->setEnabled(m_history.canGoForward());
}

void pellor_main::leaveSets()
{
    // When there are sets, the position becomes one past the set shown last and forward paging
    // stops; e.g. with set 2 shown the position becomes 3, and ▲ moves back to 2 and shows it
    // again.
    m_history.leaveForView();
    updatePaging();
}

void pellor_main::placeTitlePlate()
{
    // In the middle of the screen, a little above.
    common::placeOnScreen(Image1, [](QSize screen) {
        // In twips, on a 19200×10800 screen the 5790×4305 plate starts at x 6705 and y
        // (10800-4305)/2-500 = 2747.
        return QRect((screen.width() - 5790) / 2, (screen.height() - 4305) / 2 - 500, 5790, 4305);
    });
}

void pellor_main::titleView()
{
    placeTitlePlate();
    common::placeOnScreen(Label4, [](QSize screen) {
        // Label4 sits 100 twips under the plate: y 2747+4305+100 = 7152 on that screen.
        return QRect((screen.width() - 5790) / 2, (screen.height() - 4305) / 2 - 500 + 4305 + 100, 5790, 300);
    });
    applyView(View::Title);
    Label3->clear();
    leaveSets();
}

void pellor_main::searchView()
{
    applyView(View::Search);
    m_rows->clear();
    Text1->clear();
    Text3->clear();
    Text3->setFocus();
    Label1->clear();
    // A search from this view reads the corpus again; the narrowing file stays among the work
    // files.
    m_history.stopNarrowing();
    m_splitter->reset();
}

void pellor_main::runSearch()
{
    const QString term = common::typedTerm(Text3->text());
    // Nothing happens for an empty or all-blank term.
    if (term.isEmpty() || common::isOnlyBlanks(term))
        return;
    std::vector<Entry> hits;
    SearchResult result;
    QString source;
    {
        common::BusyCursor busy;
        // Narrowing reads the narrowing file with Bracketed first lines, but only while that file
        // is still one of the work files; otherwise the corpus in the data folder is searched.
        const bool narrowing = m_history.narrowing() && m_work->files().contains(m_narrowingFile);
        source = narrowing ? m_narrowingFile : m_folder.filePath(kCorpus);
        result = m_history.search(source, term, hits, kSnapshotBudget,
                                  narrowing ? FirstLines::Bracketed : FirstLines::Plain);
    }
    if (result == SearchResult::NothingFound) {
        common::ui().message(this, common::kNothingFound, QStringLiteral("検索"), common::UiServices::Icon::Warning);
        return;
    }
    if (result == SearchResult::TooMany) {
        // More than a set holds: said with the count, nothing else changes.
        common::ui().message(this, QStringLiteral("該当件数が多すぎます（%1件）").arg(hits.size()),
                             QStringLiteral("検索"), common::UiServices::Icon::Warning);
        return;
    }
    // Every other result, including a budget overrun that search() turns into Failed, ends in the
    // search error.
    if (result != SearchResult::Found) {
        // A file that cannot be read is named under the message.
        const QFileInfo file(source);
        if (!(file.isFile() && file.isReadable()))
            return error(kSearchError + QStringLiteral("\r") + file.fileName() + QStringLiteral(" が読み込めません"));
        return error(kSearchError);
    }
    // add() puts the new set at the position and ends narrowing, so a narrowed search becomes a
    // set of its own.
    m_history.add({term, std::move(hits)});
    hyoji();
}

void pellor_main::hyoji()
{
    // After leaveSets() the position may be one past the last set; then nothing is drawn.
    if (m_history.position() >= m_history.count())
        return;
    // markShown() ends narrowing when a set other than the narrowed one is shown.
    m_history.markShown();
    const ResultSet &set = *m_history.shown();
    const int count = int(set.hits.size());
    applyView(View::Set);
    // Narrowing is offered only for two hits or more, and not while already narrowing.
    Command1->setVisible(count > 1 && !m_history.narrowing());
    kakidasi->setEnabled(count > 0);
    kakidasi_w->setEnabled(count > 0);
    m_shown = Shown::ResultSet;
    m_clicked = -1;

    // The hit count picks the split: under 4 hits a fixed 1100 twips, 4 to 7 a height of 2100, 8
    // to 10 a height of 3200, above 10 half the screen less 700, e.g. (10800-700)/2 = 5050.
    if (count < 4) {
        m_splitter->placeUpper(1100);
    } else if (count <= 10) {
        // Measured from the window's height in this band.
        const int height = count <= 7 ? 2100 : 3200;
        m_splitter->placeUpper(
            [height](QSize) { return height; },
            [this](QSize screen) { return 1100 + screen.height() - common::outerSizeTwips(this).height(); });
    } else {
        m_splitter->placeUpper([](QSize screen) { return (screen.height() - 700) / 2; });
    }
    m_rows->clear();
    Text1->clear();
    Label1->setText(QStringLiteral(" %1件").arg(count));
    Label1->adjustSize();
    // While narrowing, the box stays empty for the next term.
    Text3->setText(m_history.narrowing() ? QString() : set.term);
    updatePaging();
    common::BusyCursor busy;
    fillList(set.hits);
}

void pellor_main::fillList(const std::vector<Entry> &entries)
{
    // A row's text is made when it is shown; the widest is found from the
    // records' lengths.
    auto rows = std::make_shared<const std::vector<Entry>>(entries);
    size_t widest = 0;
    int most = -1;
    for (size_t i = 0; i < rows->size(); ++i) {
        // The strict > keeps the first of equal widths; an empty list leaves most at -1 and the
        // widest row empty.
        if (const int n = (*rows)[i].listCells(); n > most) {
            most = n;
            widest = i;
        }
    }
    common::setWidestRow(List1, most < 0 ? QString() : (*rows)[widest].listLine());
    m_rows->setRows(int(rows->size()), [rows](int row) { return (*rows)[size_t(row)].listLine(); });
}

const std::vector<Entry> &pellor_main::shownEntries() const
{
    // A static empty vector lets a reference be returned before any set is shown.
    static const std::vector<Entry> none;
    if (m_shown == Shown::RegisteredFile)
        return m_registered;
    return m_history.shown() ? m_history.shown()->hits : none;
}

QString pellor_main::shownName() const
{
    if (m_shown == Shown::RegisteredFile)
        return m_registeredName;
    return m_history.shown() ? m_history.shown()->term : QString();
}

bool pellor_main::showPlace(const common::Place &place)
{
    const QString term = place.value(QStringLiteral("search"));
    if (common::isOnlyBlanks(term))
        return false;
    // m_shown changes only when hyoji() runs, so after a failed search that followed a registered
    // file, no row is chosen; the result is true whenever the term is not blank.
    searchView();
    Text3->setText(term);
    runSearch();
    // "row" counts from 1; a value that is not a number gives 0, so row -1.
    const int row = place.value(QStringLiteral("row")).toInt() - 1;
    if (m_shown == Shown::ResultSet)
        common::showRow(List1, row, [this](int r) { clickEntry(r); });
    return true;
}

void pellor_main::clickEntry(int row)
{
    const std::vector<Entry> &entries = shownEntries();
    // Rows outside the shown entries, such as -1 from showPlace(), are ignored.
    if (row < 0 || row >= int(entries.size()))
        return;
    common::showText(Text1, entries[size_t(row)].bodyText());
    m_clicked = row;
    common::enableCommands({CLIP1, CUTTO, FILE1}, true);
    // Delete works only for result sets; a registered file's entries cannot be removed.
    delete1->setEnabled(m_shown == Shown::ResultSet);
    const QString term = common::trimBlanks(Text3->text());
    // The trimmed term in Text3 is marked at its first occurrence in the body; an empty box or no
    // occurrence marks nothing.
    const qsizetype at = term.isEmpty() ? -1 : entries[size_t(row)].bodyText().indexOf(term);
    if (at >= 0)
        common::selectInBox(Text1, at, term.size());
}

void pellor_main::narrow()
{
    if (!m_history.shown() || m_shown != Shown::ResultSet)
        return;
    Text3->clear();
    // A file of its own: the one-page view and the editor hand-over write
    // name.tmp, which must not replace the hits being narrowed.
    const auto file
        = m_work->write(shownName() + QStringLiteral("-narrowing"), encoded(narrowingText(m_history.shown()->hits)));
    // On failure the term comes back into Text3 and narrowing does not start.
    if (!file) {
        Text3->setText(shownName());
        return error(kSearchError);
    }
    m_narrowingFile = *file;
    // Marks the set shown last as narrowed; the next runSearch() reads m_narrowingFile.
    m_history.startNarrowing();
    Command1->hide();
    Text3->setFocus();
}

void pellor_main::previousSet()
{
    if (m_history.back())
        hyoji();
}

void pellor_main::nextSet()
{
    if (m_history.forward())
        hyoji();
}

void pellor_main::manualView()
{
    applyView(View::Manual);
    leaveSets();
    const auto place = [] {
        const QSize screen = common::screenSizeTwips();
        return QRect(360, 270, screen.width() - 700, screen.height() - 1220);
    };
    if (common::showManual(this, List2, m_folder.filePath(kManual), place,
                           QStringLiteral("pellor4_2.txt　がありません")))
        SETUMEI->setEnabled(false);
}

void pellor_main::settingsView()
{
    applyView(View::Settings);
    leaveSets();
    // m_settingsWindow is a QPointer, so it reads null once the window is destroyed.
    common::showOnce(m_settingsWindow, [this] {
        auto *window = new settings::initial::FILEDIR(settingsPath(), DIRCTR1, this);
        // A save updates the folder and the editor in memory; writeExportFile() still reads the
        // settings file again each time.
        connect(window, &settings::initial::FILEDIR::saved, this, [this](const settings::EditorSettings &s) {
            m_exportFolder = s.exportFolder;
            m_editorPath = s.editorPath;
        });
        return window;
    });
}

void pellor_main::registeredListView()
{
    File2->clear();
    File2->addItems(m_folder.dir().entryList({QStringLiteral("*.pld")}, QDir::Files, QDir::Name));
    common::placeOnScreen(File2, [](QSize screen) {
        const int width = 4500, height = 4000;
        // A 4500×4000 twips box, centred, and 500 above the middle.
        return QRect((screen.width() - width) / 2, (screen.height() - height) / 2 - 500, width, height);
    });
    applyView(View::RegisteredList);
    leaveSets();
}

void pellor_main::touroku_hyoji(int row)
{
    if (row < 0 || row >= File2->count())
        return;
    const QString fileName = File2->item(row)->text(); // as found on disk, whatever its case
    applyView(View::RegisteredFile);
    m_splitter->reset();
    Label1->clear();
    m_rows->clear();
    Text1->clear();
    m_registered.clear();
    // The state is reset before reading, so a failed read leaves an empty registered-file view
    // with FILE1 disabled.
    m_shown = Shown::RegisteredFile;
    m_clicked = -1;
    common::BusyCursor busy;
    const QString path = m_folder.dir().filePath(fileName);
    const auto records = readRegistered(path);
    if (!records || records->empty()) {
        busy.release();
        error(kNotSearched);
        FILE1->setEnabled(false);
        return;
    }
    // Drops the four characters of ".pld", e.g. "abc.pld" gives "abc".
    m_registeredName = fileName.left(fileName.size() - 4);
    m_registeredPath = path;
    m_registered = *records;
    busy.release();
    common::enableCommands({kakidasi, kakidasi_w, FILE1}, true);
    Label1->setText(QStringLiteral(" %1件").arg(m_registered.size()));
    Label1->adjustSize();
    Label3->setText(m_registeredName);
    // 400 twips from the left here, against 360 in the one-page view.
    common::setGeometryTwips(Label3, 400, kLabel3Top, kLabel3Width, kLabel3Height);
    Label3->show();
    fillList(m_registered);
}

} // namespace directions
