#pragma once

#include <QtGlobal>

#include <vector>

namespace demodata {

// A small generator with a fixed algorithm (SplitMix64), so that the same
// seed gives the same files on every platform and library version.
class Rng
{
public:
    explicit Rng(quint64 seed)
        : m_state(seed)
    {
    }

    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // 0 .. n-1
    int below(int n) { return n <= 1 ? 0 : int(next() % quint64(n)); }
    // lo .. hi inclusive
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }

    template <class T>
    const T &pick(const std::vector<T> &items)
    {
        return items[size_t(below(int(items.size())))];
    }

    template <class T>
    void shuffle(std::vector<T> &items)
    {
        for (size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[size_t(below(int(i)))]);
    }

    // An independent stream for one file, so that a change in one file's
    // generator does not change the others.
    Rng fork(quint64 salt) { return Rng(next() ^ (salt * 0xD6E8FEB86659FD93ULL)); }

private:
    quint64 m_state;
};

} // namespace demodata
