/*
 * Shows a biography hit inside its whole chapter and steps to further occurrences of the hit line.
 * Chapter texts are read once and cached per chapter in m_chapterTexts. m_loadedChapter and
 * m_lastMatch carry state from showHit to nextOccurrence, which searches the pane's current text.
 */
#include "biography/bookpane.h"

#include "common/blanks.h"
#include "commonwidgets/busycursor.h"
#include "commonwidgets/textbox.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace biography {

BookPane::BookPane(QListWidget *list, QPlainTextEdit *pane, QPushButton *next, const ChapterTable &chapters,
                   QString lmoPath, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_pane(pane)
    , m_next(next)
    , m_chapters(chapters)
    , m_lmoPath(std::move(lmoPath))
{
}

void BookPane::showHit(int row)
{
    if (row < 0 || row >= int(m_hits.size()))
        return;
    common::BusyCursor busy;
    m_selectedChapter = m_chapters.chapterOf(m_hits[size_t(row)].number);
    QString &text = m_chapterTexts[size_t(m_selectedChapter)];
    // A chapter is read only when it is not the one already loaded and its cache is still empty;
    // m_chapterReads counts those reads.
    if (m_selectedChapter != m_loadedChapter && text.isEmpty()) {
        m_pane->clear();
        text = chapterText(m_lmoPath, m_chapters, m_selectedChapter);
        ++m_chapterReads;
    }
    common::showText(m_pane, text);
    const QString hit = common::trimBlanks(m_hits[size_t(row)].line);
    const qsizetype at = hit.isEmpty() ? -1 : text.indexOf(hit);
    // The match position is stored plus one, so 0 means no match and makes nextOccurrence do
    // nothing.
    m_lastMatch = at >= 0 ? at + 1 : 0;
    if (at >= 0)
        common::selectInBox(m_pane, at, hit.size());
    busy.release();
    m_loadedChapter = m_selectedChapter;
    // The next button appears only for hit lines of five characters or fewer.
    m_next->setVisible(hit.size() <= 5);
}

void BookPane::nextOccurrence()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= int(m_hits.size()) || !m_list->item(row)->isSelected() || m_lastMatch == 0)
        return;
    const QString hit = common::trimBlanks(m_hits[size_t(row)].line);
    if (hit.isEmpty())
        return;
    const QString text = common::boxText(m_pane);
    // Starting at m_lastMatch + size - 1, the old start plus the hit's length, begins just past
    // the last match; e.g. a match at 10 of length 3 stores 11 and searches from 13.
    const qsizetype at = text.indexOf(hit, m_lastMatch + hit.size() - 1);
    if (at < 0)
        return;
    common::selectInBox(m_pane, at, hit.size());
    m_lastMatch = at + 1;
}

} // namespace biography
