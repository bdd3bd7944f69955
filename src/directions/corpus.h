#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace directions {

constexpr int kMaxHitsPerSet = 5237;
constexpr int kMaxSets = 101;

// One entry of a list: what List1 shows and what Text1 shows.
struct Entry
{
    QString listLine;
    QString bodyText;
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

enum class SearchResult { Found, NothingFound, Failed };

// Every record of a corpus-format file (the corpus or a narrowing file) whose
// lines, joined without separators, contain `term`, in file order. A file
// that cannot be read, a record cut off by the end of the file, or more hits
// than a set holds is a failure.
SearchResult searchCorpus(const QString &path, const QString &term, std::vector<Entry> &hits);

// The same over corpus bytes already in memory.
SearchResult searchCorpusBytes(const QByteArray &bytes, const QString &term, std::vector<Entry> &hits);

} // namespace directions
