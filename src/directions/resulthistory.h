#pragma once

#include "directions/corpus.h"

#include <QString>

#include <vector>

namespace directions {

// A search's result set: its term and its hits in corpus order.
struct ResultSet
{
    QString term;
    std::vector<Entry> hits;
};

// The result sets made since start-up, the one the window shows and the
// paging between them. The commands that take a set out of the window act on
// the set shown last, also while another view (title, manual, one-page...)
// covers it.
class ResultHistory
{
public:
    // The new set becomes the one to show. A full history (101 sets) lets
    // its oldest set go to make room.
    void add(ResultSet set);

    // searchCorpus() for a new set; records over `budget` together with
    // those the sets keep are a failure, so a session never runs out.
    SearchResult search(const QString &path, const QString &term, std::vector<Entry> &hits,
                        qint64 budget = kSnapshotBudget, FirstLines firstLines = FirstLines::Plain);

    int count() const { return int(m_sets.size()); }
    const ResultSet &at(int index) const { return m_sets[size_t(index)]; }
    // The set that paging shows next; one past the set shown last while
    // another view is open.
    int position() const { return m_position; }
    // The set shown last, or null (before the first set is shown).
    const ResultSet *shown() const;

    // The set at the position is being shown.
    void markShown();
    // Another view covers the set: "▲" then shows it again.
    void leaveForView();
    bool canGoBack() const { return m_position > 0; }
    bool canGoForward() const { return !m_viewOpen && m_position < count() - 1; }
    bool back();
    bool forward();

    // Takes hit `index` out of the set shown; the set stays, maybe empty.
    bool removeHit(int index);

    // Narrowing belongs to the set it was started on: showing another set,
    // or changing the narrowed one, ends it.
    void startNarrowing();
    void stopNarrowing() { m_narrowed = -1; }
    bool narrowing() const { return m_narrowed >= 0; }

private:
    std::vector<ResultSet> m_sets;
    int m_position = 0;
    int m_lastShown = -1;
    int m_narrowed = -1;
    bool m_viewOpen = false;
};

} // namespace directions
