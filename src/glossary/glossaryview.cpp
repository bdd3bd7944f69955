/*
 * Drives the glossary panes from the result tables that a Scanner fills. A search or category list
 * runs the scan under a busy cursor, and showOutcome then fills List1 and the related list or
 * shows a message. The current and previous terms, the title and the results live in the
 * GlossaryState passed by reference, so they outlive this object. Hand-over searches run only from
 * the hand-over box's change signal, so handOver, the back command and related-term picks all end
 * in handOverChanged. Searches and entry picks write the term into the box given by setSearchBox.
 */
#include "glossary/glossaryview.h"

#include "glossary/panesplitter.h"

#include "commonwidgets/busycursor.h"
#include "commonwidgets/textbox.h"
#include "commonwidgets/twips.h"
#include "common/messages.h"
#include "commonwidgets/uiservices.h"

#include "common/typedtext.h"
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace glossary {

namespace {
const QString kNothingFound = common::kNothingFound;
const QString kReadFailure = QStringLiteral("辞書読み込みに失敗しました");
} // namespace

// Any text written into the hand-over box, by handOver or by the user, starts a search through
// handOverChanged.
GlossaryView::GlossaryView(Controls controls, GlossaryState &state, Scanner scanner, int smallListHeight,
                           QObject *parent)
    : QObject(parent)
    , m_c(controls)
    , m_state(state)
    , m_scanner(std::move(scanner))
    , m_smallListHeight(smallListHeight)
{
    connect(m_c.handOverBox, &QLineEdit::textChanged, this, &GlossaryView::handOverChanged);
}

void GlossaryView::readTitle()
{
    // When the scanner yields no title, the title kept in the state from an earlier read is shown
    // again.
    if (const auto title = m_scanner.readTitle())
        m_state.titleLine = *title;
    m_c.title->setText(m_state.titleLine);
    m_c.title->adjustSize();
}

void GlossaryView::standardLayout()
{
    // With an outer height of 8595 twips, the related list's top edge lands at 6595.
    const QSize ref = common::outerSizeTwips(m_c.window);
    m_c.splitter->reset();
    common::setGeometryTwips(m_c.related, PaneSplitter::kLeft, ref.height() - 2000, ref.width() - 700, 1260);
}

void GlossaryView::clearLists()
{
    m_c.list->clear();
    m_c.related->clear();
}

// Always adds kShownRelated rows, blank when `entry` is out of range, so List2's row number is the
// slot index that selectRelated reads.
void GlossaryView::fillRelated(int entry)
{
    m_c.related->clear();
    for (int slot = 0; slot < kShownRelated; ++slot) {
        const bool exists = entry >= 0 && entry < m_state.results.count();
        m_c.related->addItem(exists ? m_state.results.entries[size_t(entry)].related[size_t(slot)] : QString());
    }
}

void GlossaryView::listDisplay()
{
    m_c.list->raise();
    m_c.list->clear();
    const Results &r = m_state.results;
    for (const Entry &e : r.entries)
        m_c.list->addItem(e.listLine);
    // With no row selected, selectRelated falls back to entry 0, whose text and related terms are
    // shown below.
    m_c.list->setCurrentRow(-1);
    common::showText(m_c.text, r.count() > 0 ? r.entries[0].displayText : QString());
    fillRelated(0);
    if (!m_state.previousTerm.isEmpty())
        m_c.back->setEnabled(true);

    // The upper pane's height follows the hit count: 0 to 3 hits get the small height, 4 to 7 get
    // 2100, 8 to 10 get 3200, and more get the splitter's default. For example, 5 hits give 2100
    // twips.
    const int count = r.count();
    int height = m_c.splitter->defaultHeight();
    if (count < 4)
        height = m_smallListHeight;
    else if (count <= 7)
        height = 2100;
    else if (count <= 10)
        height = 3200;
    m_c.splitter->placeUpper(height);
}

void GlossaryView::showOutcome(Outcome outcome, QLineEdit *box)
{
    switch (outcome) {
    case Outcome::Found:
        listDisplay();
        break;
    case Outcome::NothingFound:
        m_c.text->clear();
        (box ? box : m_searchBox.data())->clear();
        m_c.related->clear();
        common::ui().message(m_c.window, kNothingFound, QString(), common::UiServices::Icon::Warning);
        m_c.text->clear();
        break;
    case Outcome::ReadFailure:
    case Outcome::TooManyHits:
        // The text stays. Related terms whose entries the failed scan took
        // away would do nothing when chosen: they go with them.
        if (m_state.results.count() == 0)
            m_c.related->clear();
        common::ui().message(m_c.window, outcome == Outcome::ReadFailure ? kReadFailure : common::kTooManyHits,
                             common::kErrorTitle, common::UiServices::Icon::None);
        break;
    }
}

// The list is emptied before the scan. BusyCursor is scoped so the normal cursor is back before
// showOutcome can show a message box.
void GlossaryView::termSearch(const QString &term)
{
    m_c.list->clear();
    Outcome outcome;
    {
        common::BusyCursor busy;
        outcome = m_scanner.termSearch(term, m_state.results);
    }
    showOutcome(outcome);
}

void GlossaryView::categoryList(int mode)
{
    clearLists();
    Outcome outcome;
    {
        common::BusyCursor busy;
        outcome = m_scanner.categoryList(mode, m_state.results);
    }
    // NothingFound goes to listDisplay like Found, so an empty category shows an empty list
    // instead of a message.
    if (outcome == Outcome::ReadFailure || outcome == Outcome::TooManyHits)
        showOutcome(outcome);
    else
        listDisplay();
}

void GlossaryView::handOver(const QString &term)
{
    // The box's change event runs the search: a term it already holds is
    // taken out first, so a link always searches its term.
    if (m_c.handOverBox->text() == term)
        m_c.handOverBox->clear();
    m_c.handOverBox->setText(term);
}

// Blank text returns at once. Otherwise the old current term becomes the back target, so the back
// command swaps the two terms. With current "A" and previous "B", back makes current "B" and
// previous "A".
void GlossaryView::handOverChanged(const QString &text)
{
    if (common::isOnlyBlanks(text))
        return;
    m_state.previousTerm = m_state.currentTerm;
    m_searchBox->setText(text);
    m_state.currentTerm = text;
    m_c.list->clear();
    Outcome outcome;
    {
        common::BusyCursor busy;
        outcome = m_scanner.termSearch(text, m_state.results);
    }
    m_searchBox->setText(text);
    // Only when the host asked for it, a hand-over that finds nothing also empties the hand-over
    // box.
    if (outcome == Outcome::NothingFound && m_handOverClearsBox)
        m_c.handOverBox->clear();
    showOutcome(outcome);
}

// The entry's text is shown even when its list line has no 《 mark, but then nothing else changes
// and false is returned.
bool GlossaryView::selectEntry(int row)
{
    if (row < 0 || row >= m_state.results.count())
        return false;
    const Entry &entry = m_state.results.entries[size_t(row)];
    common::showText(m_c.text, entry.displayText);
    const qsizetype mark = entry.listLine.indexOf(u'《');
    if (mark < 0) {
        m_c.related->clear();
        return false;
    }
    // The headword is the part of the list line before the first 《. For a line "X《Y》" it is "X".
    m_searchBox->setText(entry.listLine.left(mark));
    // The back target moves only when the term changes, so picking the same entry again keeps it.
    if (m_state.currentTerm != m_searchBox->text())
        m_state.previousTerm = m_state.currentTerm;
    m_state.currentTerm = m_searchBox->text();
    if (!m_state.previousTerm.isEmpty())
        m_c.back->setEnabled(true);
    fillRelated(row);
    m_c.handOverBox->clear();
    return true;
}

void GlossaryView::selectRelated(int row)
{
    if (row < 0 || row >= kShownRelated)
        return;
    // Uses the selected row of List1 when there is one, otherwise entry 0, which matches what
    // listDisplay put into the related list.
    int entry = m_c.list->currentRow();
    if (entry < 0 || !m_c.list->item(entry)->isSelected())
        entry = 0;
    if (entry >= m_state.results.count())
        return;
    const QString line = m_state.results.entries[size_t(entry)].related[size_t(row)];
    // The related line is handed over without its first character.
    handOver(line.mid(1));
}

} // namespace glossary
