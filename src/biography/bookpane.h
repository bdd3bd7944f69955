#pragma once

#include "biography/booksearch.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <vector>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace biography {

// The line hits of a book shown in their chapters: the hit list, the text
// pane, the chapter cache and the next-occurrence button.
class BookPane : public QObject
{
    Q_OBJECT

public:
    BookPane(QListWidget *list, QPlainTextEdit *pane, QPushButton *next, const ChapterTable &chapters, QString lmoPath,
             QObject *parent = nullptr);

    // The hits listed: those of the last line search.
    const std::vector<LineHit> &hits() const { return m_hits; }
    SearchOutcome searchLines(const QString &lmoPath, const QString &term) { return lineSearch(lmoPath, term, m_hits); }
    void clearHits() { m_hits.clear(); }

    // A click on hit `row`: its chapter in the pane, the hit line selected.
    void showHit(int row);
    // The next occurrence of the selected hit line in the pane.
    void nextOccurrence();
    // The next hit click fills the pane again (from the cache).
    void forgetLoadedChapter() { m_loadedChapter = 0; }

    qsizetype lastMatch() const { return m_lastMatch; }
    int chapterReads() const { return m_chapterReads; }

private:
    std::vector<LineHit> m_hits;
    QPointer<QListWidget> m_list;
    QPointer<QPlainTextEdit> m_pane;
    QPointer<QPushButton> m_next;
    const ChapterTable &m_chapters;
    QString m_lmoPath;
    std::array<QString, 11> m_chapterTexts;
    int m_selectedChapter = 0;
    int m_loadedChapter = 0;
    qsizetype m_lastMatch = 0; // 1-based, 0 = none
    int m_chapterReads = 0;
};

} // namespace biography
