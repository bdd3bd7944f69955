#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace directions {

constexpr int kMaxHitsPerSet = 5237;
constexpr int kMaxSets = 101;
// What the result sets may keep of corpus snapshots together: a corpus that
// keeps changing under a long session cannot use up the memory. Room for a
// corpus of 1 GB and the narrowing files made from it.
constexpr qint64 kSnapshotBudget = qint64(3) << 29;

// A growing table of offsets kept in fixed blocks: growing never copies it,
// so a corpus of a gigabyte needs no second table while it is read.
class OffsetTable
{
public:
    void push_back(quint32 value)
    {
        if ((m_size & kMask) == 0)
            m_blocks.push_back(std::make_unique<quint32[]>(kBlock));
        m_blocks.back()[m_size & kMask] = value;
        ++m_size;
    }
    quint32 operator[](size_t i) const { return m_blocks[i >> kShift][i & kMask]; }
    size_t size() const { return m_size; }

private:
    static constexpr size_t kShift = 16;
    static constexpr size_t kBlock = size_t(1) << kShift;
    static constexpr size_t kMask = kBlock - 1;
    std::vector<std::unique_ptr<quint32[]>> m_blocks;
    size_t m_size = 0;
};

class Entry;

// The records of a corpus-format file (the corpus or a narrowing file) as
// read at one moment: every record's lines joined without their line ends,
// which is the text a search matches, and where each line starts in it. A
// result set keeps the snapshot it was found in, so it shows what it showed
// even after the file changes.
class CorpusText
{
public:
    // No value for a file cut off inside a record.
    static std::optional<CorpusText> parse(QByteArray bytes);

    int recordCount() const { return int(m_recordFirstLine.size()) - 1; }
    // The search text of a record: its lines joined with nothing between.
    QByteArrayView searchText(int record) const;
    int lineCount(int record) const { return int(m_recordFirstLine[size_t(record) + 1] - m_recordFirstLine[size_t(record)]); }
    QByteArrayView line(int record, int line) const;
    qint64 bytes() const { return m_text.size(); }
    // The record holding byte `offset` of the joined text of all records.
    int recordAt(qint64 offset) const;
    // The line holding byte `offset`, numbered over all records, and where a
    // line starts (line count: one past the last byte).
    int lineAt(qint64 offset) const;
    qsizetype lineStart(int line) const { return qsizetype(m_lineStart[size_t(line)]); }
    const QByteArray &text() const { return m_text; }
    bool bracketed() const { return m_bracketed; }
    void setBracketed(bool bracketed) { m_bracketed = bracketed; }

private:
    friend std::vector<Entry> withOwnRecords(const std::vector<Entry> &entries);
    QByteArray m_text;
    bool m_bracketed = false;
    OffsetTable m_lineStart;       // every line, and one past the last
    OffsetTable m_recordFirstLine; // every record, and one past the last
};

// One entry of a list: what List1 shows and what Text1 shows. A hit of a
// search refers to its record in a snapshot and makes its texts when they
// are asked for; an entry read from a registered file holds them.
class Entry
{
public:
    Entry() = default;
    Entry(QString listLine, QString bodyText);
    Entry(std::shared_ptr<const CorpusText> corpus, int record);

    QString listLine() const;
    QString bodyText() const;

private:
    friend std::vector<Entry> withOwnRecords(const std::vector<Entry> &entries);
    std::shared_ptr<const CorpusText> m_corpus;
    int m_record = -1;
    QString m_listLine;
    QString m_bodyText;
};

// A record of the corpus: first line, second line, body lines.
struct Record
{
    QString first;
    QString second;
    QStringList body;
};

QString listLineOf(const Record &record);
QString bodyTextOf(const Record &record);

// TooMany: more hits than a set holds (kMaxHitsPerSet); they are all given.
// OverBudget: the file could not be read without the snapshots that result
// sets keep going over the budget (see withOwnRecords()).
enum class SearchResult { Found, NothingFound, TooMany, Failed, OverBudget };

// What the first lines of a file's records are: as in the corpus, or
// already in 【】 (a narrowing file), which a body text then shows as they are.
enum class FirstLines { Plain, Bracketed };

// Every record of a corpus-format file whose lines, joined without
// separators, contain `term`, in file order. A file that cannot be read or a
// record cut off by the end of the file is a failure.
SearchResult searchCorpus(const QString &path, const QString &term, std::vector<Entry> &hits,
                          qint64 budget = kSnapshotBudget, FirstLines firstLines = FirstLines::Plain);

// The same entries, holding only their own records: the snapshot they were
// found in no longer has to be kept for them. What they show is the same.
std::vector<Entry> withOwnRecords(const std::vector<Entry> &entries);

// The same over corpus bytes already in memory.
SearchResult searchCorpusBytes(const QByteArray &bytes, const QString &term, std::vector<Entry> &hits);

} // namespace directions
