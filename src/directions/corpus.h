#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace directions {

constexpr int kMaxHitsPerSet = 5237;
constexpr int kMaxSets = 101;
// What the result sets may keep of the records they were found in together:
// a long session cannot use up the memory.
constexpr qint64 kSnapshotBudget = qint64(3) << 29;
// A search reads its file a piece of this size at a time (a piece grows to
// hold a longer record).
constexpr qsizetype kReadPiece = qsizetype(1) << 20;

// A growing table of offsets kept in fixed blocks: growing never copies it,
// so a corpus of a gigabyte needs no second table while it is read.
class OffsetTable
{
public:
    void push_back(quint32 value)
    {
        if ((m_size & kMask) == 0) [[unlikely]]
            nextBlock();
        m_current[m_size & kMask] = value;
        ++m_size;
    }
    quint32 operator[](size_t i) const { return m_blocks[i >> kShift][i & kMask]; }
    size_t size() const { return m_size; }
    // Drops the values from `size` on; the blocks stay for the next ones.
    void truncate(size_t size)
    {
        m_size = std::min(size, m_size);
        if ((m_size & kMask) != 0)
            m_current = m_blocks[m_size >> kShift].get();
    }

private:
    static constexpr size_t kShift = 16;
    static constexpr size_t kBlock = size_t(1) << kShift;
    static constexpr size_t kMask = kBlock - 1;
    void nextBlock()
    {
        const size_t block = m_size >> kShift;
        if (block == m_blocks.size())
            m_blocks.push_back(std::make_unique<quint32[]>(kBlock));
        m_current = m_blocks[block].get();
    }
    std::vector<std::unique_ptr<quint32[]>> m_blocks;
    quint32 *m_current = nullptr; // the block m_size falls in
    size_t m_size = 0;
};

class Entry;

// The records of a corpus-format text: every record's lines joined without
// their line ends, which is the text a search matches, and where each line
// starts in it. A search fills one for each piece of the file it reads and
// copies the records it finds into another, which its result set keeps: a
// set shows what it showed even after the file changes.
class CorpusText
{
public:
    // Joins the whole records at the start of `raw` into `joined` (as large as
    // `raw` at least) and makes this text of them; `atEnd`: nothing follows
    // `raw`. How many bytes of `raw` were used (records and empty lines after
    // them), or no value for a record cut off by the end.
    std::optional<qsizetype> joinRecords(QByteArrayView raw, bool atEnd, QByteArray &joined);

    int recordCount() const { return int(m_recordFirstLine.size()) - 1; }
    // The search text of a record: its lines joined with nothing between.
    QByteArrayView searchText(int record) const;
    int lineCount(int record) const
    {
        return int(m_recordFirstLine[size_t(record) + 1] - m_recordFirstLine[size_t(record)]);
    }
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
    // Adds a copy of `record` of `from` as this text's last record.
    void append(const CorpusText &from, int record);

private:
    QByteArray m_text;
    bool m_bracketed = false;
    OffsetTable m_lineStart{};       // every line, and one past the last
    OffsetTable m_recordFirstLine{}; // every record, and one past the last
};

// One entry of a list: what List1 shows and what Text1 shows. A hit of a
// search refers to its search's copy of the record and makes its texts when
// they are asked for; an entry read from a registered file holds them.
class Entry
{
public:
    Entry() = default;
    Entry(QString listLine, QString bodyText);
    Entry(std::shared_ptr<const CorpusText> corpus, int record);

    QString listLine() const;
    QString bodyText() const;
    // How wide listLine() is in cells of a fixed-pitch font, found without
    // making it.
    int listCells() const;

private:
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
// OverBudget: the records found and those the result sets keep would go
// over the budget together.
enum class SearchResult { Found, NothingFound, TooMany, Failed, OverBudget };

// What the first lines of a file's records are: as in the corpus, or
// already in 【】 (a narrowing file), which a body text then shows as they are.
enum class FirstLines { Plain, Bracketed };

// Every record of a corpus-format file whose lines, joined without
// separators, contain `term`, in file order. A file that cannot be read or a
// record cut off by the end of the file is a failure. The file is read in
// pieces and searched as it comes; the hits hold copies of their records.
SearchResult searchCorpus(const QString &path, const QString &term, std::vector<Entry> &hits,
                          qint64 budget = kSnapshotBudget, FirstLines firstLines = FirstLines::Plain);

// The same over corpus bytes already in memory.
SearchResult searchCorpusBytes(const QByteArray &bytes, const QString &term, std::vector<Entry> &hits);

} // namespace directions
