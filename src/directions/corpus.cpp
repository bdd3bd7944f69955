#include "directions/corpus.h"
#include "common/textfile.h"

#include "common/cp932.h"
#include "common/safefile.h"

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <cstring>
#include <functional>
#include <limits>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace directions {

namespace {

const QString &kNl = common::kCrLf;

// The first occurrence of `needle` in `hay` from `from`, or -1.
qsizetype find(QByteArrayView hay, QByteArrayView needle, qsizetype from)
{
#ifdef __SSE2__
    // Candidates are the places where both the needle's first and last
    // bytes stand, sixteen places at a time; in Japanese text few are left
    // to compare.
    const qsizetype last = needle.size() - 1;
    if (last > 0) {
        const char *text = hay.data();
        const __m128i first = _mm_set1_epi8(needle[0]);
        const __m128i end = _mm_set1_epi8(needle[last]);
        qsizetype at = from;
        for (; at + last + 16 <= hay.size(); at += 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + at));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + at + last));
            unsigned mask
                = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, end))));
            while (mask != 0) {
                const qsizetype candidate = at + __builtin_ctz(mask);
                if (std::memcmp(text + candidate + 1, needle.data() + 1, size_t(last - 1)) == 0)
                    return candidate;
                mask &= mask - 1;
            }
        }
        from = at;
    }
#endif
#ifdef __GLIBC__
    if (from > hay.size() - needle.size())
        return -1;
    // glibc's memmem is vectorised: the search runs at memory speed.
    const void *at = ::memmem(hay.data() + from, size_t(hay.size() - from), needle.data(), size_t(needle.size()));
    return at ? static_cast<const char *>(at) - hay.data() : -1;
#else
    return hay.indexOf(needle, from);
#endif
}

// Where each character of a term's byte form starts (and one past its end).
std::vector<bool> characterStarts(QByteArrayView form)
{
    std::vector<bool> starts(size_t(form.size()) + 1, false);
    for (qsizetype b = 0; b < form.size(); b += common::cp932::charLength(form, b))
        starts[size_t(b)] = true;
    starts[size_t(form.size())] = true;
    return starts;
}

// Walks the characters of a corpus text for a search. Lines are read one by
// one, so a lead byte that ends a line is a character of its own and never
// joins the next line's first byte. The walk resumes from the last boundary
// it found, which keeps a search linear in the text whatever a line holds.
class BoundaryWalk
{
public:
    explicit BoundaryWalk(const CorpusText &corpus)
        : m_corpus(corpus)
        , m_text(corpus.text())
    {
    }

    // Whether a match of `form` at `at` starts on a character of the text,
    // with every line end inside it between two of the form's characters.
    // Offsets asked for must not decrease.
    bool fits(qsizetype at, QByteArrayView form, const std::vector<bool> &starts)
    {
        if (m_walked > at || at >= m_lineEnd) {
            const int line = m_corpus.lineAt(at);
            m_line = line;
            m_walked = m_corpus.lineStart(line);
            m_lineEnd = m_corpus.lineStart(line + 1);
        }
        const QByteArrayView line(m_text.data(), m_lineEnd);
        while (m_walked < at)
            m_walked += common::cp932::charLength(line, m_walked);
        if (m_walked != at)
            return false;
        // Inside the match the text's characters are the form's, except
        // where a line end cuts one of them.
        for (int l = m_line + 1;; ++l) {
            const qsizetype start = m_corpus.lineStart(l);
            if (start >= at + form.size())
                break;
            if (!starts[size_t(start - at)])
                return false;
        }
        return true;
    }

private:
    const CorpusText &m_corpus;
    QByteArrayView m_text;
    int m_line = -1;
    qsizetype m_walked = 0;
    qsizetype m_lineEnd = -1;
};

// The byte forms of a term: code page 932 holds some characters twice, and
// a record may use either form.
struct TermForms
{
    explicit TermForms(const QString &term)
        : term(term)
        , encodable(common::cp932::canEncode(term))
        , forms(common::cp932::allForms(term))
    {
    }

    QString term;
    bool encodable;
    std::optional<QList<QByteArray>> forms;
};

// The records of `corpus` holding the term, in file order.
std::vector<int> matchingRecords(const CorpusText &corpus, const TermForms &term)
{
    std::vector<int> records;
    if (!term.encodable || term.term.isEmpty())
        return records; // a character without a CP932 form is in no record
    if (!term.forms) {
        // Too many byte forms to try one by one: compare decoded text.
        for (int r = 0; r < corpus.recordCount(); ++r) {
            QString joined;
            for (int l = 0; l < corpus.lineCount(r); ++l)
                joined += common::cp932::decode(corpus.line(r, l));
            if (joined.contains(term.term))
                records.push_back(r);
        }
    } else {
        const QByteArrayView text(corpus.text());
        for (const QByteArray &form : *term.forms) {
            const std::vector<bool> starts = characterStarts(form);
            BoundaryWalk walk(corpus);
            qsizetype from = 0;
            for (;;) {
                const qsizetype at = find(text, form, from);
                if (at < 0)
                    break;
                const int r = corpus.recordAt(at);
                const QByteArrayView record = corpus.searchText(r);
                const qsizetype end = record.data() - text.data() + record.size();
                if (at + form.size() <= end && walk.fits(at, form, starts)) {
                    records.push_back(r);
                    from = end; // a record is a hit once
                } else {
                    from = at + 1;
                }
            }
        }
        if (term.forms->size() > 1) {
            std::sort(records.begin(), records.end());
            records.erase(std::unique(records.begin(), records.end()), records.end());
        }
    }
    return records;
}

// The copies of records that searches have handed out, weakly: what result
// sets keep of them counts against the budget of the next search.
class KeptRecords
{
public:
    qint64 bytes()
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        qint64 total = 0;
        m_kept.erase(std::remove_if(m_kept.begin(), m_kept.end(), [](const auto &w) { return w.expired(); }),
                     m_kept.end());
        for (const auto &w : m_kept) {
            if (const auto s = w.lock())
                total += s->bytes();
        }
        return total;
    }
    void add(const std::shared_ptr<const CorpusText> &records)
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_kept.push_back(records);
    }

private:
    std::mutex m_lock;
    std::vector<std::weak_ptr<const CorpusText>> m_kept;
};

KeptRecords &keptRecords()
{
    static KeptRecords k;
    return k;
}

// A piece of a file as read, after room for what the piece before left of
// a record (most records fit in that room, so joining needs no copy of the
// piece).
struct ReadPiece
{
    static constexpr qsizetype kRoom = 64 * 1024;
    QByteArray bytes = QByteArray(kRoom + kReadPiece, Qt::Uninitialized);
    qsizetype size = 0;
    char *data() { return bytes.data() + kRoom; }
};

// Pieces read by `read` (bytes into a buffer: 0 at the end, -1 on an error)
// in the order of the file. With `ahead`, a thread of its own reads while
// the pieces before are joined and searched.
template <typename Read>
class PieceSource
{
public:
    PieceSource(Read read, bool ahead)
        : m_read(std::move(read))
        , m_ahead(ahead)
    {
        for (ReadPiece &piece : m_pieces)
            m_free.push_back(&piece);
        if (ahead)
            m_reader = std::thread([this] { readAhead(); });
    }
    ~PieceSource()
    {
        if (m_reader.joinable()) {
            put([&] { m_stopped = true; });
            m_reader.join();
        }
    }

    // The next piece, or null at the end and after an error.
    ReadPiece *take()
    {
        if (!m_ahead) {
            if (m_finished)
                return nullptr;
            ReadPiece *piece = m_free.back();
            return settle(piece, fill(piece)) ? piece : nullptr;
        }
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait(lock, [&] { return m_finished || !m_ready.empty(); });
        if (m_ready.empty())
            return nullptr;
        ReadPiece *piece = m_ready.front();
        m_ready.pop_front();
        return piece;
    }
    void giveBack(ReadPiece *piece)
    {
        if (m_ahead)
            put([&] { m_free.push_back(piece); });
    }
    bool failed()
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        return m_failed;
    }

private:
    enum class Filled { Whole, Last, Nothing, Failed };
    // Reads a whole piece unless the file ends first.
    Filled fill(ReadPiece *piece)
    {
        piece->size = 0;
        while (piece->size < kReadPiece) {
            const qsizetype n = m_read(piece->data() + piece->size, kReadPiece - piece->size);
            if (n < 0)
                return Filled::Failed;
            if (n == 0)
                return piece->size > 0 ? Filled::Last : Filled::Nothing;
            piece->size += n;
        }
        return Filled::Whole;
    }
    // Notes how reading a piece went; whether it holds bytes to join.
    bool settle(ReadPiece *piece, Filled filled)
    {
        const bool holds = filled == Filled::Whole || filled == Filled::Last;
        put([&] {
            if (holds && m_ahead)
                m_ready.push_back(piece);
            m_finished = filled != Filled::Whole;
            m_failed = filled == Filled::Failed;
        });
        return holds;
    }
    void readAhead()
    {
        for (;;) {
            ReadPiece *piece;
            {
                std::unique_lock<std::mutex> lock(m_lock);
                m_changed.wait(lock, [&] { return m_stopped || !m_free.empty(); });
                if (m_stopped)
                    return;
                piece = m_free.back();
                m_free.pop_back();
            }
            const Filled filled = fill(piece);
            settle(piece, filled);
            if (filled != Filled::Whole)
                return;
        }
    }
    template <typename Change>
    void put(Change change)
    {
        {
            const std::lock_guard<std::mutex> guard(m_lock);
            change();
        }
        m_changed.notify_all();
    }

    Read m_read;
    const bool m_ahead;
    ReadPiece m_pieces[3];
    std::thread m_reader;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<ReadPiece *> m_free;
    std::deque<ReadPiece *> m_ready;
    bool m_finished = false;
    bool m_failed = false;
    bool m_stopped = false;
};

// Searches a corpus-format text of `size` bytes read by `read` piece by
// piece, joining each piece's whole records and searching them while they
// are still in the processor's cache. A text over a few pieces is read on a
// thread of its own.
template <typename Read>
SearchResult searchPieces(Read read, qint64 size, const QString &term, std::vector<Entry> &hits, qint64 budget,
                          FirstLines firstLines)
{
    hits.clear();
    const TermForms forms(term);
    const qint64 kept = keptRecords().bytes();
    auto found = std::make_shared<CorpusText>();
    found->setBracketed(firstLines == FirstLines::Bracketed);
    PieceSource<Read> source(std::move(read), size > 4 * kReadPiece);
    CorpusText text;
    QByteArray joined;
    QByteArray carry;     // what the pieces so far left of a record
    qsizetype joinAt = 0; // a record longer than a piece is joined once it may be whole
    for (;;) {
        ReadPiece *piece = source.take();
        const bool atEnd = piece == nullptr;
        if (atEnd && source.failed()) {
            hits.clear();
            return SearchResult::Failed;
        }
        QByteArrayView view;
        if (piece && carry.size() <= ReadPiece::kRoom) {
            char *start = piece->data() - carry.size();
            std::memcpy(start, carry.constData(), size_t(carry.size()));
            view = QByteArrayView(start, carry.size() + piece->size);
        } else {
            if (piece)
                carry.append(piece->data(), piece->size);
            view = carry;
            if (!atEnd && view.size() < joinAt) {
                source.giveBack(piece);
                continue;
            }
        }
        // Room for the bytes the joining writes past a line's end.
        if (joined.size() < view.size() + 16)
            joined.resize(view.size() + 16);
        const std::optional<qsizetype> used = text.joinRecords(view, atEnd, joined);
        if (!used) {
            hits.clear();
            return SearchResult::Failed;
        }
        for (int r : matchingRecords(text, forms)) {
            found->append(text, r);
            hits.emplace_back(found, found->recordCount() - 1);
        }
        if (kept + found->bytes() > budget) {
            hits.clear();
            return SearchResult::OverBudget;
        }
        if (atEnd)
            break;
        // Twice as much before a record that did not fit is tried again.
        joinAt = *used == 0 ? view.size() * 2 : 0;
        carry = QByteArray(view.data() + *used, view.size() - *used);
        source.giveBack(piece);
    }
    keptRecords().add(found);
    if (hits.empty())
        return SearchResult::NothingFound;
    return int(hits.size()) > kMaxHitsPerSet ? SearchResult::TooMany : SearchResult::Found;
}

} // namespace

std::optional<qsizetype> CorpusText::joinRecords(QByteArrayView raw, bool atEnd, QByteArray &joined)
{
    m_lineStart.truncate(0);
    m_recordFirstLine.truncate(0);
    const char *data = raw.data();
    const qsizetype n = raw.size();
    char *into = joined.data();
    qsizetype pos = 0;
    qsizetype out = 0;
    qsizetype length = 0;
    // The next line, copied to the end of the joined text without its line
    // end (CR LF or a bare LF); its length. A line is whole when its LF has
    // been read or nothing follows the text.
    enum class Next { Line, End, Partial };
    const auto nextLine = [&] {
        if (pos >= n)
            return atEnd ? Next::End : Next::Partial;
        qsizetype at = pos;
        char *to = into + out;
#ifdef __SSE2__
        // Copying while looking, 16 bytes at a time: the joined buffer has
        // room for the bytes past the line end that are written over later.
        const __m128i lf = _mm_set1_epi8('\n');
        for (; at + 16 <= n; at += 16, to += 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(to), block);
            const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(block, lf));
            if (mask != 0) {
                at += __builtin_ctz(unsigned(mask));
                break;
            }
        }
        if (at + 16 > n || data[at] != '\n') {
            at = std::max(at, pos);
#endif
            const void *found = std::memchr(data + at, '\n', size_t(n - at));
            const qsizetype end = found ? static_cast<const char *>(found) - data : n;
            std::memcpy(into + out + (at - pos), data + at, size_t(end - at));
            at = end;
#ifdef __SSE2__
        }
#endif
        if (at >= n && !atEnd)
            return Next::Partial;
        length = at - pos;
        pos = at + 1;
        if (length > 0 && data[pos - 2] == '\r')
            --length;
        return Next::Line;
    };
    enum class State { Between, Second, Body } state = State::Between;
    qsizetype used = 0;
    size_t recordLines = 0;
    qsizetype recordOut = 0;
    for (;;) {
        const Next next = nextLine();
        if (next == Next::Partial) {
            if (state != State::Between) {
                // Left for the next piece.
                m_lineStart.truncate(recordLines);
                m_recordFirstLine.truncate(m_recordFirstLine.size() - 1);
                out = recordOut;
            }
            break;
        }
        if (next == Next::End) {
            if (state != State::Between)
                return std::nullopt; // a record cut off by the end of the file
            used = n;                // empty lines after the last record end the file
            break;
        }
        switch (state) {
        case State::Between:
            if (length == 0) {
                used = pos;
                continue;
            }
            recordLines = m_lineStart.size();
            recordOut = out;
            m_recordFirstLine.push_back(quint32(recordLines));
            state = State::Second;
            break;
        case State::Second:
            state = State::Body; // the second line, whatever it holds
            break;
        case State::Body:
            if (length == 1 && into[out] == '/') {
                used = pos;
                state = State::Between;
                continue;
            }
            break;
        }
        m_lineStart.push_back(quint32(out));
        out += length;
    }
    m_recordFirstLine.push_back(quint32(m_lineStart.size()));
    m_lineStart.push_back(quint32(out));
    m_text = QByteArray::fromRawData(joined.constData(), out);
    return std::min(used, n);
}

void CorpusText::append(const CorpusText &from, int record)
{
    m_recordFirstLine.truncate(m_recordFirstLine.size() ? m_recordFirstLine.size() - 1 : 0);
    m_lineStart.truncate(m_lineStart.size() ? m_lineStart.size() - 1 : 0);
    m_recordFirstLine.push_back(quint32(m_lineStart.size()));
    for (int l = 0; l < from.lineCount(record); ++l) {
        m_lineStart.push_back(quint32(m_text.size()));
        m_text += from.line(record, l);
    }
    m_recordFirstLine.push_back(quint32(m_lineStart.size()));
    m_lineStart.push_back(quint32(m_text.size()));
}

QByteArrayView CorpusText::searchText(int record) const
{
    const quint32 from = m_lineStart[m_recordFirstLine[size_t(record)]];
    const quint32 to = m_lineStart[m_recordFirstLine[size_t(record) + 1]];
    return QByteArrayView(m_text.constData() + from, to - from);
}

QByteArrayView CorpusText::line(int record, int line) const
{
    const size_t i = m_recordFirstLine[size_t(record)] + size_t(line);
    return QByteArrayView(m_text.constData() + m_lineStart[i], m_lineStart[i + 1] - m_lineStart[i]);
}

int CorpusText::lineAt(qint64 offset) const
{
    // The last line starting at or before `offset`: of empty lines sharing a
    // start, the one after them that holds the byte.
    int low = 0;
    int high = int(m_lineStart.size()) - 1;
    while (high - low > 1) {
        const int mid = low + (high - low) / 2;
        if (qint64(m_lineStart[size_t(mid)]) <= offset)
            low = mid;
        else
            high = mid;
    }
    return low;
}

int CorpusText::recordAt(qint64 offset) const
{
    // The last record whose first byte lies at or before `offset`.
    int low = 0;
    int high = recordCount(); // records [low, high) are candidates
    while (high - low > 1) {
        const int mid = low + (high - low) / 2;
        if (qint64(m_lineStart[m_recordFirstLine[size_t(mid)]]) <= offset)
            low = mid;
        else
            high = mid;
    }
    return low;
}

Entry::Entry(QString listLine, QString bodyText)
    : m_listLine(std::move(listLine))
    , m_bodyText(std::move(bodyText))
{
}

Entry::Entry(std::shared_ptr<const CorpusText> corpus, int record)
    : m_corpus(std::move(corpus))
    , m_record(record)
{
}

QString Entry::listLine() const
{
    if (!m_corpus)
        return m_listLine;
    return common::cp932::decode(m_corpus->line(m_record, 0)) + QStringLiteral(" 《 ")
        + common::cp932::decode(m_corpus->line(m_record, 1)) + QStringLiteral(" 》");
}

int Entry::listCells() const
{
    if (!m_corpus)
        return common::cp932::cells(m_listLine);
    // The bytes of the two lines, and " 《 " and " 》".
    return int(m_corpus->line(m_record, 0).size() + m_corpus->line(m_record, 1).size()) + 7;
}

QString Entry::bodyText() const
{
    if (!m_corpus)
        return m_bodyText;
    const QString first = common::cp932::decode(m_corpus->line(m_record, 0));
    QString text = (m_corpus->bracketed() ? first : QStringLiteral("【") + first + QStringLiteral("】")) + kNl
        + common::cp932::decode(m_corpus->line(m_record, 1)) + kNl + kNl;
    const int lines = m_corpus->lineCount(m_record);
    for (int i = 2; i < lines; ++i)
        text += common::cp932::decode(m_corpus->line(m_record, i)) + kNl;
    return text;
}

QString listLineOf(const Record &r)
{
    return r.first + QStringLiteral(" 《 ") + r.second + QStringLiteral(" 》");
}

QString bodyTextOf(const Record &r)
{
    QString text = QStringLiteral("【") + r.first + QStringLiteral("】") + kNl + r.second + kNl + kNl;
    for (const QString &line : r.body)
        text += line + kNl;
    return text;
}

SearchResult searchCorpusBytes(const QByteArray &bytes, const QString &term, std::vector<Entry> &hits)
{
    qsizetype at = 0;
    const auto read = [&](char *into, qsizetype size) {
        const qsizetype n = std::min(size, bytes.size() - at);
        std::memcpy(into, bytes.constData() + at, size_t(n));
        at += n;
        return n;
    };
    return searchPieces(read, bytes.size(), term, hits, kSnapshotBudget, FirstLines::Plain);
}

SearchResult searchCorpus(const QString &path, const QString &term, std::vector<Entry> &hits, qint64 budget,
                          FirstLines firstLines)
{
    hits.clear();
    common::PieceReader file;
    if (!file.open(path, common::kCorpusFileLimit))
        return SearchResult::Failed;
    return searchPieces([&](char *into, qsizetype size) { return file.read(into, size); }, file.size(), term, hits,
                        budget, firstLines);
}

} // namespace directions
