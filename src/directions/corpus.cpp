#include "corpus.h"

#include "cp932.h"
#include "safefile.h"
#include "textfile.h"


namespace directions {

namespace {

const QString kNl = QStringLiteral("\r\n");

// Whether `needle` occurs in `hay` starting on a character boundary: a trail
// byte followed by a lead byte must not pass for a character.
bool containsOnBoundary(QByteArrayView hay, QByteArrayView needle)
{
    qsizetype from = 0;
    qsizetype boundary = 0; // a known character boundary at or before `from`
    for (;;) {
        const qsizetype at = hay.indexOf(needle, from);
        if (at < 0)
            return false;
        while (boundary < at)
            boundary += common::cp932::charLength(hay, boundary);
        if (boundary == at)
            return true;
        from = at + 1;
    }
}

// Whether the record's bytes hold the term in any of its byte forms, as a
// search over decoded text would find it.
struct TermForms
{
    explicit TermForms(const QString &term)
        : term(term)
        , encodable(common::cp932::canEncode(term))
        , forms(common::cp932::allForms(term))
    {
    }

    bool foundIn(QByteArrayView record) const
    {
        if (!encodable)
            return false; // a character without a CP932 form is in no record
        if (!forms) // too many forms to try one by one
            return common::cp932::decode(record).contains(term);
        for (const QByteArray &form : *forms) {
            if (containsOnBoundary(record, form))
                return true;
        }
        return false;
    }

    QString term;
    bool encodable;
    std::optional<QList<QByteArray>> forms;
};

} // namespace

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
    const TermForms needles(term);
    common::TextReader lines(bytes);
    std::vector<QByteArrayView> recordLines;
    QByteArray joined;
    while (!lines.atEnd()) {
        QByteArrayView first = lines.readRawLine();
        while (first.isEmpty() && !lines.atEnd())
            first = lines.readRawLine();
        if (first.isEmpty())
            break; // empty lines after the last record end the scan
        recordLines.assign(1, first);
        if (lines.atEnd())
            return SearchResult::Failed;
        recordLines.push_back(lines.readRawLine()); // the second line, whatever it holds
        bool ended = false;
        while (!lines.atEnd()) {
            const QByteArrayView line = lines.readRawLine();
            if (line == "/") {
                ended = true;
                break;
            }
            recordLines.push_back(line);
        }
        if (!ended)
            return SearchResult::Failed;
        joined.clear();
        for (QByteArrayView line : recordLines)
            joined.append(line);
        if (!needles.foundIn(joined))
            continue;
        if (int(hits.size()) >= kMaxHitsPerSet)
            return SearchResult::Failed;
        Record record{common::cp932::decode(recordLines[0]), common::cp932::decode(recordLines[1]), {}};
        for (size_t i = 2; i < recordLines.size(); ++i)
            record.body.append(common::cp932::decode(recordLines[i]));
        hits.push_back({listLineOf(record), bodyTextOf(record)});
    }
    return hits.empty() ? SearchResult::NothingFound : SearchResult::Found;
}

SearchResult searchCorpus(const QString &path, const QString &term, std::vector<Entry> &hits)
{
    const auto bytes = common::readRegularFile(path, common::kCorpusFileLimit);
    if (!bytes) {
        hits.clear();
        return SearchResult::Failed;
    }
    return searchCorpusBytes(*bytes, term, hits);
}

} // namespace directions
