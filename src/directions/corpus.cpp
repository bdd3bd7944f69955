#include "directions/corpus.h"
#include "common/textfile.h"

#include "common/cp932.h"
#include "common/safefile.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

namespace directions {

namespace {

const QString &kNl = common::kCrLf;

// The first occurrence of `needle` in `hay` from `from`, or -1.
qsizetype find(QByteArrayView hay, QByteArrayView needle, qsizetype from)
{
#ifdef __GLIBC__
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

// Snapshots kept by result sets (weakly) and the newest one (strongly, so a
// second search of an unchanged file reads nothing).
struct Snapshots
{
    QString path;
    common::FileStamp stamp;
    std::shared_ptr<const CorpusText> newest;
    std::vector<std::weak_ptr<const CorpusText>> kept;

    qint64 keptBytes()
    {
        qint64 total = 0;
        kept.erase(std::remove_if(kept.begin(), kept.end(), [](const auto &w) { return w.expired(); }), kept.end());
        for (const auto &w : kept) {
            if (const auto s = w.lock())
                total += s->bytes();
        }
        return total;
    }
};

Snapshots &snapshots()
{
    static Snapshots s;
    return s;
}

SearchResult searchIn(const std::shared_ptr<const CorpusText> &corpus, const QString &term, std::vector<Entry> &hits)
{
    const std::vector<int> records = matchingRecords(*corpus, TermForms(term));
    hits.reserve(records.size());
    for (int r : records)
        hits.emplace_back(corpus, r);
    if (hits.empty())
        return SearchResult::NothingFound;
    return int(hits.size()) > kMaxHitsPerSet ? SearchResult::TooMany : SearchResult::Found;
}

} // namespace

std::optional<CorpusText> CorpusText::parse(QByteArray bytes)
{
    CorpusText c;
    char *data = bytes.data(); // the lines are moved together in place
    const qsizetype n = bytes.size();
    if (n >= qsizetype(std::numeric_limits<quint32>::max()))
        return std::nullopt;
    qsizetype pos = 0;
    qsizetype out = 0;
    qsizetype start = 0;
    qsizetype length = 0;
    // The next line without its line end: CR LF or a bare LF.
    const auto nextLine = [&] {
        if (pos >= n)
            return false;
        const void *lf = std::memchr(data + pos, '\n', size_t(n - pos));
        const qsizetype end = lf ? static_cast<const char *>(lf) - data : n;
        start = pos;
        length = end - pos;
        pos = end + 1;
        if (length > 0 && data[start + length - 1] == '\r')
            --length;
        return true;
    };
    const auto keep = [&] {
        c.m_lineStart.push_back(quint32(out));
        std::memmove(data + out, data + start, size_t(length));
        out += length;
    };
    for (;;) {
        bool found = false;
        while (nextLine()) {
            if (length > 0) {
                found = true;
                break;
            }
        }
        if (!found)
            break; // empty lines after the last record end the file
        c.m_recordFirstLine.push_back(quint32(c.m_lineStart.size()));
        keep();
        if (!nextLine())
            return std::nullopt;
        keep(); // the second line, whatever it holds
        bool ended = false;
        while (nextLine()) {
            if (length == 1 && data[start] == '/') {
                ended = true;
                break;
            }
            keep();
        }
        if (!ended)
            return std::nullopt;
    }
    c.m_recordFirstLine.push_back(quint32(c.m_lineStart.size()));
    c.m_lineStart.push_back(quint32(out));
    bytes.truncate(out);
    bytes.squeeze(); // a large block shrinks where it lies: the line ends go back
    c.m_text = std::move(bytes);
    return c;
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

QString Entry::bodyText() const
{
    if (!m_corpus)
        return m_bodyText;
    const QString first = common::cp932::decode(m_corpus->line(m_record, 0));
    QString text = (m_corpus->bracketed() ? first : QStringLiteral("【") + first + QStringLiteral("】")) + kNl + common::cp932::decode(m_corpus->line(m_record, 1)) + kNl + kNl;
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
    hits.clear();
    auto corpus = CorpusText::parse(bytes);
    if (!corpus)
        return SearchResult::Failed;
    return searchIn(std::make_shared<const CorpusText>(std::move(*corpus)), term, hits);
}

SearchResult searchCorpus(const QString &path, const QString &term, std::vector<Entry> &hits, qint64 budget,
                          FirstLines firstLines)
{
    hits.clear();
    Snapshots &s = snapshots();
    std::shared_ptr<const CorpusText> corpus;
    {
        const auto stamp = common::stampOf(path);
        const bool bracketed = firstLines == FirstLines::Bracketed;
        if (s.newest && stamp && s.path == path && s.stamp == *stamp && s.newest->bracketed() == bracketed) {
            corpus = s.newest;
        } else {
            s.newest.reset();
            if (!stamp)
                return SearchResult::Failed;
            if (s.keptBytes() + stamp->size > budget)
                return SearchResult::OverBudget;
            auto bytes = common::readRegularFile(path, common::kCorpusFileLimit);
            if (!bytes)
                return SearchResult::Failed;
            auto parsed = CorpusText::parse(std::move(*bytes));
            if (!parsed)
                return SearchResult::Failed;
            parsed->setBracketed(bracketed);
            corpus = std::make_shared<const CorpusText>(std::move(*parsed));
            s.newest = corpus;
            s.path = path;
            s.stamp = *stamp;
            s.kept.push_back(corpus);
        }
    }
    return searchIn(corpus, term, hits);
}

std::vector<Entry> withOwnRecords(const std::vector<Entry> &entries)
{
    // One small snapshot for all of them, its records in the entries' order.
    auto own = std::make_shared<CorpusText>();
    own->m_bracketed = !entries.empty() && entries.front().m_corpus && entries.front().m_corpus->bracketed();
    std::vector<Entry> result;
    result.reserve(entries.size());
    qsizetype bytes = 0;
    for (const Entry &e : entries) {
        if (e.m_corpus)
            bytes += e.m_corpus->searchText(e.m_record).size();
    }
    own->m_text.reserve(bytes);
    int records = 0;
    for (const Entry &e : entries) {
        if (!e.m_corpus) {
            result.push_back(e);
            continue;
        }
        own->m_recordFirstLine.push_back(quint32(own->m_lineStart.size()));
        for (int l = 0; l < e.m_corpus->lineCount(e.m_record); ++l) {
            own->m_lineStart.push_back(quint32(own->m_text.size()));
            own->m_text += e.m_corpus->line(e.m_record, l);
        }
        result.emplace_back(own, records++);
    }
    own->m_recordFirstLine.push_back(quint32(own->m_lineStart.size()));
    own->m_lineStart.push_back(quint32(own->m_text.size()));
    return result;
}

} // namespace directions
