#pragma once

#include "common/datafolder.h"

#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <functional>
#include <vector>

namespace crosssearch {

// Every text of a data folder that can be searched, each as the program that
// shows it searches it.
enum class Source {
    VersesKana,
    VersesKanji,
    VersesRomaji,
    VersesEnglish,
    VerseCommentary,
    SongText,
    SongCommentary,
    GlossaryHeadwords,
    GlossaryFullText,
    Directions,
    Biography,
    Anecdotes,
    Doctrine,
};

inline constexpr std::array<Source, 13> kAllSources
    = {Source::VersesKana,       Source::VersesKanji, Source::VersesRomaji,   Source::VersesEnglish,
       Source::VerseCommentary,  Source::SongText,    Source::SongCommentary, Source::GlossaryHeadwords,
       Source::GlossaryFullText, Source::Directions,  Source::Biography,      Source::Anecdotes,
       Source::Doctrine};

// The source's name for people (Japanese), its id for scripts and the
// program that shows its texts.
QString sourceName(Source source);
QString sourceId(Source source);
QString sourceProgram(Source source);
// The source of an id; false when there is none.
bool sourceOfId(const QString &id, Source *source);

// Where a hit is shown: its program, started with these arguments after the
// data folder options.
struct Place
{
    QString program;
    QStringList arguments;
};

struct Hit
{
    QString where;                 // "一号 5番", "第三章", a record's list line
    std::function<QString()> text; // the whole text the hit lies in, made when asked
    Place place;
};

enum class Status { Found, NothingFound, Missing, Failed, Cancelled };

struct SourceResult
{
    Source source = Source::VersesKana;
    Status status = Status::NothingFound;
    std::vector<Hit> hits;
    QString problem; // the file missing or unreadable, for Missing and Failed
};

// The term as every source takes it: typed text through the suite's one
// entry point (JIS forms, blanks trimmed as the programs trim them).
QString searchTerm(const QString &typed);

// One source's hits of `term` (already through searchTerm) in `folder`,
// in the order its program lists them, every
// hit counted (no table limit). `cancel`, when set, ends the search early
// with Cancelled.
SourceResult searchSource(const common::DataFolder &folder, Source source, const QString &term,
                          const std::atomic<bool> *cancel = nullptr);

// The text around the term in a hit's text, on one line, and where the term
// stands in it (start -1 when the term is not found as such, for example
// when it runs across a line end).
struct Context
{
    QString text;
    qsizetype start = -1;
    qsizetype length = 0;
};
Context contextOf(const QString &text, const QString &term, int before = 16, int after = 24);

} // namespace crosssearch
