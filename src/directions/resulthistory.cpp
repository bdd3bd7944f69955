#include "directions/resulthistory.h"

#include <algorithm>

namespace directions {

void ResultHistory::add(ResultSet set)
{
    if (count() >= kMaxSets) {
        // The oldest set gives way; the numbers that point at sets follow.
        m_sets.erase(m_sets.begin());
        m_lastShown = std::max(m_lastShown - 1, -1);
    }
    m_sets.push_back(std::move(set));
    m_position = count() - 1;
    m_narrowed = -1;
}

SearchResult ResultHistory::search(const QString &path, const QString &term, std::vector<Entry> &hits, qint64 budget,
                                   FirstLines firstLines)
{
    // The sets hold copies of their own records; more than the budget of
    // them is refused like a file that cannot be read.
    const SearchResult result = searchCorpus(path, term, hits, budget, firstLines);
    return result == SearchResult::OverBudget ? SearchResult::Failed : result;
}

const ResultSet *ResultHistory::shown() const
{
    return m_lastShown >= 0 && m_lastShown < count() ? &m_sets[size_t(m_lastShown)] : nullptr;
}

void ResultHistory::markShown()
{
    if (m_position < 0 || m_position >= count())
        return;
    if (m_narrowed != m_position)
        m_narrowed = -1;
    m_lastShown = m_position;
    m_viewOpen = false;
}

void ResultHistory::leaveForView()
{
    if (m_sets.empty())
        return;
    m_position = m_lastShown + 1;
    m_viewOpen = true;
}

bool ResultHistory::back()
{
    if (!canGoBack())
        return false;
    --m_position;
    return true;
}

bool ResultHistory::forward()
{
    if (!canGoForward())
        return false;
    ++m_position;
    return true;
}

bool ResultHistory::removeHit(int index)
{
    if (!shown())
        return false;
    std::vector<Entry> &hits = m_sets[size_t(m_lastShown)].hits;
    if (index < 0 || index >= int(hits.size()))
        return false;
    hits.erase(hits.begin() + index);
    m_narrowed = -1;
    return true;
}

void ResultHistory::startNarrowing()
{
    m_narrowed = m_lastShown;
}

} // namespace directions
