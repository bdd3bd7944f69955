/*
 * Implements the suite-search command line on a data folder without a window. run first picks out
 * the whole program's options (--dir, --count, --json, --help, --version) up to the first "--",
 * then takes the command word and hands the remaining words to one command function. Each command
 * reads its own options through Words, checks its data files, runs the library search and turns
 * the hits into lines, which print writes out or only counts. All of them share one Context: the
 * two streams, the two flags and a folder opened for reading only. Status 0 means hits, 1 nothing
 * found, 2 bad arguments or unreadable data.
 */
#include "suitesearch/suitesearch.h"
#include "glossary/glossaryfile.h"

#include "biography/bookfiles.h"
#include "biography/booksearch.h"
#include "crosssearch/crosssearch.h"
#include "directions/corpus.h"
#include "glossary/glossaryscanner.h"
#include "verseindex/termsearch.h"
#include "verseindex/vrdbk1.h"

#include "common/cp932.h"
#include "common/datafolder.h"
#include "common/numbers.h"
#include "common/recordfile.h"
#include "common/safefile.h"
#include "common/typedtext.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFileInfo>

#include <limits>

namespace suitesearch {

namespace {

// SUITE_VERSION must be defined as a string literal when this file is compiled; --version prints
// it.
const char *const kVersion = SUITE_VERSION;
const char *const kUsage = R"(usage: suite-search [--dir DIR] [--count] COMMAND ...

Runs the searches of the six programs on a data folder and prints the lines
that the program's hit list would show, one per line (UTF-8).

  glossary [--program jiten|rimdal22|wendik30] [--category Y|G|H|P|C|K|D | --fulltext] [TERM]
      headword search (default), category list or full-text search of wendik.jtn
  verses --rendering kana|kanji|romaji|english [--display 1|2|3|4] TERM
  verses --range PART VERSE PART VERSE [--display 1|2|3|4]
      term or number-range search of the verse corpus; three lines a verse
  directions TERM        search of pellor.pel
  biography TERM         search of the biography (brelin.lmo)
  anecdotes TERM         search of the anecdote collection (korvan.lmo)
  doctrine TERM          search of the doctrine book (rimdal.lmo)
  all [--source ID,...] [--json] TERM
      every text at once, each source as its program searches it, every hit
      listed: "source<TAB>place<TAB>text around the term" grouped by source;
      --count prints "source<TAB>hits" per source, --json one JSON object per
      hit (source, name, where, context, mark, program, arguments). Sources:
      verses-kana verses-kanji verses-romaji verses-english verse-commentary
      song song-commentary glossary glossary-fulltext directions biography
      anecdotes doctrine. A source whose files are missing is reported on
      stderr and the others are searched.

  --dir DIR    the data folder (default: the current folder)
  --count      print only the number of hits
  --json       (all) one JSON object per hit
  --version    print the version
  (these may stand before or after the command)

  --           ends the options: a term that begins with "--" follows it

Exit status: 0 hits found (a category list also when empty), 1 nothing found,
2 a missing or unreadable data file, a failed write or bad arguments; the
program's message goes to stderr. Nothing is written into the data folder: the
text files of the books are made in memory from their record files when they
are missing or do not match them, as the programs make them at start-up.
)";

// The state every command shares. The streams are held by reference, so they must outlive the
// Context; run gets them from its caller.
struct Context
{
    QTextStream &out;
    QTextStream &err;
    bool count = false;
    bool json = false;
    // Reading only: a missing record file is not created in the folder searched.
    common::DataFolder folder = common::DataFolder(QDir::currentPath()).readingOnly();
};

// Always returns 2, so a command can return its result directly as the exit status for bad
// arguments.
int usage(Context &c, const QString &problem = QString())
{
    if (!problem.isEmpty())
        c.err << "suite-search: " << problem << "\n";
    c.err << kUsage;
    return 2;
}

// With --count only the number of hits is printed and the lines are ignored. The result is always
// 0, so callers reach it only after they have ruled out the "nothing found" and failure cases.
int print(Context &c, const QStringList &lines, int hits)
{
    if (c.count) {
        c.out << hits << "\n";
    } else {
        for (const QString &line : lines)
            c.out << line << "\n";
    }
    return 0;
}

// Writes the text to stderr and passes the given status through, so a caller can return both in
// one statement.
int message(Context &c, const QString &text, int status)
{
    c.err << text << "\n";
    return status;
}

QString typed(const QString &term)
{
    return common::typedTerm(term);
}

// Options and positional words of a command line; "--" ends the options.
struct Words
{
    // Words are consumed from the front; the command functions also take option values straight
    // from this list.
    QStringList args;
    bool optionsEnded = false;

    bool atEnd() const { return args.isEmpty(); }
    // The next word; `isOption` tells whether it may be read as an option.
    QString next(bool *isOption)
    {
        QString a = args.takeFirst();
        if (!optionsEnded && a == QLatin1String("--")) {
            optionsEnded = true;
            if (args.isEmpty()) {
                *isOption = false;
                return QString();
            }
            a = args.takeFirst();
        }
        *isOption = !optionsEnded;
        return a;
    }
};

// A data file the command needs: missing, unreadable or larger than such a
// file may be is a failure.
bool readable(Context &c, const QString &name, qint64 limit = common::kTextFileLimit)
{
    // The file must be a regular, readable file no larger than the limit. Otherwise its name and a
    // message go to stderr, and the caller returns 2.
    const QString path = c.folder.filePath(name);
    const QFileInfo info(path);
    if (info.isFile() && info.isReadable() && info.size() <= limit)
        return true;
    c.err << name << QStringLiteral(" が読み込めません") << "\n";
    return false;
}

int glossaryCommand(Context &c, Words words)
{
    QString program = QStringLiteral("jiten");
    int mode = 0;
    bool fullText = false;
    QString term;
    bool haveTerm = false;
    QStringList &args = words.args;
    while (!words.atEnd()) {
        bool option = false;
        const QString a = words.next(&option);
        // A value is taken from args directly and not through next, so a value of "--" does not
        // end the options. An option given last with no value matches no branch and becomes the
        // term instead.
        if (option && a == QLatin1String("--program") && !args.isEmpty()) {
            program = args.takeFirst();
        } else if (option && a == QLatin1String("--category") && !args.isEmpty()) {
            const QString letter = args.takeFirst();
            // mode is the 1-based position of the letter in kAllCategories, and 0 when it is
            // unknown. indexOf matches substrings, so a letter longer than one character is
            // rejected separately. Example: the letter at index 0 gives mode 1.
            mode = int(glossary::kAllCategories.indexOf(letter)) + 1;
            if (letter.size() != 1 || mode == 0)
                return usage(c, QStringLiteral("unknown category %1").arg(letter));
        } else if (option && a == QLatin1String("--fulltext")) {
            fullText = true;
        } else if (!haveTerm) {
            term = typed(a);
            haveTerm = true;
        } else {
            return usage(c, QStringLiteral("unexpected %1").arg(a));
        }
    }
    // jiten keeps every category and the window's capacity. rimdal22 narrows the letters searched,
    // and wendik30 uses the program's capacity. Any other name is a usage error.
    QString letters = glossary::kAllCategories;
    int capacity = glossary::kWindowCapacity;
    if (program == QLatin1String("rimdal22"))
        letters = glossary::kDoctrineCategories;
    else if (program == QLatin1String("wendik30"))
        capacity = glossary::kProgramCapacity;
    else if (program != QLatin1String("jiten"))
        return usage(c, QStringLiteral("unknown program %1").arg(program));
    if (mode && fullText)
        return usage(c, QStringLiteral("--category and --fulltext exclude each other"));
    // Only a category list can run without a term; the headword and full-text searches refuse a
    // blank one.
    if (!mode && common::isOnlyBlanks(term))
        return usage(c, QStringLiteral("a term is needed"));
    const QString path = glossary::glossaryPath(c.folder);
    if (!QFileInfo(path).isFile())
        return message(c, glossary::missingGlossaryMessage(), 2);
    // A full-text search always covers every category, whatever letters the chosen program would
    // use.
    const glossary::Scanner scanner(path, fullText ? glossary::kAllCategories : letters, capacity);
    glossary::Results results;
    // A category list takes precedence, then full text, then headword search; both flags together
    // were already refused above.
    const glossary::Outcome outcome = mode ? scanner.categoryList(mode, results)
        : fullText                         ? scanner.fullTextSearch(term, results)
                                           : scanner.termSearch(term, results);
    if (outcome == glossary::Outcome::ReadFailure)
        return message(c, QStringLiteral("辞書読み込みに失敗しました"), 2);
    if (outcome == glossary::Outcome::TooManyHits)
        return message(c, QStringLiteral("該当件数が多すぎます"), 2);
    if (outcome == glossary::Outcome::NothingFound)
        return message(c, QStringLiteral("該当するものがありません"), 1);
    QStringList lines;
    for (const glossary::Entry &e : results.entries)
        lines << e.listLine;
    return print(c, lines, results.count());
}

int versesCommand(Context &c, Words words)
{
    std::optional<verseindex::Rendering> rendering;
    verseindex::Rendering display = verseindex::Rendering::Kana;
    QStringList range;
    QString term;
    QStringList &args = words.args;
    while (!words.atEnd()) {
        bool option = false;
        const QString a = words.next(&option);
        if (option && a == QLatin1String("--rendering") && !args.isEmpty()) {
            const QStringList names = {"kana", "kanji", "romaji", "english"};
            const int i = int(names.indexOf(args.takeFirst()));
            if (i < 0)
                return usage(c, QStringLiteral("unknown rendering"));
            // The enum values 1 to 4 follow the order kana, kanji, romaji, english. So --rendering
            // kanji and --display 2 name the same Rendering.
            rendering = verseindex::Rendering(i + 1);
        } else if (option && a == QLatin1String("--display") && !args.isEmpty()) {
            // toInt gives 0 for a word that is not a number, so that is refused along with
            // anything outside 1 to 4.
            const int d = args.takeFirst().toInt();
            if (d < 1 || d > 4)
                return usage(c, QStringLiteral("--display takes 1 to 4"));
            display = verseindex::Rendering(d);
        } else if (option && a == QLatin1String("--range") && args.size() >= 4) {
            // The next four words are taken raw as PART VERSE PART VERSE. With fewer than four
            // left, --range falls through and is read as the term.
            range = args.mid(0, 4);
            args = args.mid(4);
        } else if (term.isEmpty()) {
            term = typed(a);
        } else {
            return usage(c, QStringLiteral("unexpected %1").arg(a));
        }
    }
    // All four record files are required, even for a range or a single rendering, because hitLines
    // prints every rendering of a verse.
    for (const QString &name :
         {verseindex::kKanaFile, verseindex::kKanjiFile, verseindex::kRomajiFile, verseindex::kEnglishFile}) {
        if (!readable(c, name, common::kRecordFileLimit))
            return 2;
    }
    verseindex::VRDBK1 module(c.folder);
    // The module is set up here because verse_serial and hitLines below both depend on it.
    module.set_kanji_numerals();
    module.set_verse_serial();
    std::vector<int> hits;
    if (!range.isEmpty()) {
        QString p1 = range[0], v1 = range[1], p2 = range[2], v2 = range[3];
        // Each part/verse pair is converted before rangeNumber reads it. Any number that fails, or
        // that falls outside the table, gives 無効です and status 2.
        verseindex::convertPairDigits(p1, v1);
        verseindex::convertPairDigits(p2, v2);
        const auto na = verseindex::rangeNumber(p1), nb = verseindex::rangeNumber(v1);
        const auto nx = verseindex::rangeNumber(p2), ny = verseindex::rangeNumber(v2);
        if (!na || !nb || !nx || !ny)
            return message(c, QStringLiteral("無効です"), 2);
        const int a = *na, b = *nb, x = *nx, y = *ny;
        if (!verseindex::VRDBK1::inTable(a, b) || !verseindex::VRDBK1::inTable(x, y))
            return message(c, QStringLiteral("無効です"), 2);
        // Serials are inclusive; for example, start 3 and end 5 list verses 3, 4 and 5. A range
        // that ends before it starts is refused.
        const int start = module.verse_serial(a, b), end = module.verse_serial(x, y);
        if (start < 1 || end < start)
            return message(c, QStringLiteral("無効です"), 2);
        for (int s = start; s <= end; ++s)
            hits.push_back(s);
    } else {
        if (!rendering || common::isOnlyBlanks(term))
            return usage(c, QStringLiteral("--rendering and a term, or --range, are needed"));
        hits = verseindex::termSearch(c.folder, *rendering, verseindex::searchTermFor(*rendering, term));
        if (hits.empty())
            return message(c, QStringLiteral("その用語はありません！"), 1);
    }
    // The count passed is the number of verses, not the number of printed lines.
    return print(c, verseindex::hitLines(module, hits, display), int(hits.size()));
}

int directionsCommand(Context &c, const QString &term)
{
    std::vector<directions::Entry> hits;
    switch (directions::searchCorpus(c.folder.filePath(QStringLiteral("pellor.pel")), term, hits)) {
    case directions::SearchResult::Failed:
    case directions::SearchResult::OverBudget:
        return message(c, QStringLiteral("検索エラーです"), 2);
    case directions::SearchResult::NothingFound:
        return message(c, QStringLiteral("該当するものがありません"), 1);
    case directions::SearchResult::Found:
    // A result with too many hits still prints what was gathered into hits.
    case directions::SearchResult::TooMany: // no table to fill here
        break;
    }
    QStringList lines;
    for (const directions::Entry &e : hits)
        lines << e.listLine();
    return print(c, lines, int(hits.size()));
}

// The text a book program searches, made in memory as its start-up would
// make the file: nothing is written into the folder searched.
std::optional<QByteArray> bookText(const common::DataFolder &folder, const biography::GeneratedText &files)
{
    // The text is built in memory from the record files. A refusal becomes nullopt, which the
    // caller reports as a start-up error.
    const auto prepared = biography::prepareGeneratedText(biography::inDataFolder(folder, files));
    return prepared.refused ? std::nullopt : std::optional<QByteArray>(prepared.text);
}

int bookCommand(Context &c, const QString &which, const QString &term)
{
    const QString refused = QStringLiteral("エラーです　起動できません");
    if (which == QLatin1String("anecdotes")) {
        const auto text = bookText(c.folder, biography::kAnecdoteFiles);
        if (!text)
            return message(c, refused, 2);
        std::vector<biography::AnecdoteHit> hits;
        // The largest int is passed as the limit, so no count cap applies here. A Failed outcome
        // is reported as too many hits.
        const auto outcome = biography::anecdoteSearchText(*text, term, hits, std::numeric_limits<int>::max());
        if (outcome == biography::SearchOutcome::Failed)
            return message(c, QStringLiteral("該当件数が多すぎます"), 2);
        if (outcome == biography::SearchOutcome::NothingFound)
            return message(c, QStringLiteral("該当するものがありません"), 1);
        QStringList lines;
        for (const auto &h : hits)
            lines << h.title;
        return print(c, lines, int(hits.size()));
    }
    const bool doctrine = which == QLatin1String("doctrine");
    const auto text = bookText(c.folder, doctrine ? biography::kDoctrineFiles : biography::kBiographyFiles);
    if (!text)
        return message(c, refused, 2);
    std::vector<biography::LineHit> hits;
    const auto outcome = biography::lineSearchText(*text, term, hits, std::numeric_limits<int>::max());
    if (outcome == biography::SearchOutcome::Failed)
        return message(c, QStringLiteral("該当件数が多すぎます"), 2);
    if (outcome == biography::SearchOutcome::NothingFound)
        return message(c, QStringLiteral("該当するものがありません"), 1);
    QStringList lines;
    for (const auto &h : hits) {
        // Each book formats its hit with its own chapter table; the doctrine list takes an extra
        // flag as well.
        lines << (doctrine ? biography::doctrineListItem(h, biography::doctrineChapters(), true)
                           : biography::biographyListItem(h, biography::biographyChapters()));
    }
    return print(c, lines, int(hits.size()));
}

int allCommand(Context &c, Words words)
{
    std::vector<crosssearch::Source> sources(crosssearch::kAllSources.begin(), crosssearch::kAllSources.end());
    // --json may come before the command (through Context) or after it, here.
    bool json = c.json;
    QString term;
    bool haveTerm = false;
    QStringList &args = words.args;
    while (!words.atEnd()) {
        bool option = false;
        const QString a = words.next(&option);
        if (option && a == QLatin1String("--json")) {
            json = true;
        } else if (option && a == QLatin1String("--source") && !args.isEmpty()) {
            // Each --source replaces the list, so the last one wins. Empty pieces are skipped,
            // which means "--source ," leaves no sources; the search then finds nothing and
            // returns 1.
            sources.clear();
            for (const QString &id : args.takeFirst().split(u',', Qt::SkipEmptyParts)) {
                crosssearch::Source source;
                if (!crosssearch::sourceOfId(id, &source))
                    return usage(c, QStringLiteral("unknown source %1").arg(id));
                sources.push_back(source);
            }
        } else if (option && a.startsWith(QLatin1String("--"))) {
            return usage(c, QStringLiteral("unknown option %1").arg(a));
        } else if (!haveTerm) {
            // The term goes through crosssearch::searchTerm rather than typed, and the same form
            // is used below for the context of every hit.
            term = crosssearch::searchTerm(a);
            haveTerm = true;
        } else {
            return usage(c, QStringLiteral("unexpected %1").arg(a));
        }
    }
    if (term.isEmpty() || common::isOnlyBlanks(term))
        return usage(c, QStringLiteral("a term is needed"));
    int found = 0;
    bool failed = false;
    for (crosssearch::Source source : sources) {
        const crosssearch::SourceResult result = crosssearch::searchSource(c.folder, source, term);
        const QString name = crosssearch::sourceName(source);
        // A missing source is only reported, and the search goes on to the next one. An unreadable
        // source also marks the run as failed.
        if (result.status == crosssearch::Status::Missing) {
            c.err << name << ": " << result.problem << QStringLiteral(" がありません") << "\n";
            continue;
        }
        if (result.status == crosssearch::Status::Failed) {
            c.err << name << ": " << result.problem << QStringLiteral(" が読み込めません") << "\n";
            failed = true;
            continue;
        }
        found += int(result.hits.size());
        // With --count, each searched source prints its count, including zero, and no hit lines.
        if (c.count) {
            c.out << name << '\t' << result.hits.size() << "\n";
            continue;
        }
        for (const crosssearch::Hit &hit : result.hits) {
            const crosssearch::Context context = crosssearch::contextOf(hit.text(), term);
            if (!json) {
                c.out << name << '\t' << hit.where << '\t' << context.text << "\n";
                continue;
            }
            // mark holds the term's start and length within context, as contextOf found them.
            const QJsonObject object{{"source", crosssearch::sourceId(source)},
                                     {"name", name},
                                     {"where", hit.where},
                                     {"context", context.text},
                                     {"mark", QJsonArray{qint64(context.start), qint64(context.length)}},
                                     {"program", hit.place.program},
                                     {"arguments", QJsonArray::fromStringList(hit.place.arguments)}};
            c.out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << "\n";
        }
    }
    // Any hit at all gives 0, even if another source failed. A failure decides the status only
    // when nothing was found.
    if (found > 0)
        return 0;
    if (failed)
        return 2;
    // With --count the per-source zero lines already tell the result, so the "nothing found"
    // message is left out.
    if (!c.count)
        c.err << QStringLiteral("該当するものがありません") << "\n";
    return 1;
}

} // namespace

int run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    Context c{out, err};
    // The options of the whole program may stand before or after the command
    // (up to "--"); the command's own options are left to it.
    QString dir;
    QStringList remaining;
    bool ended = false;
    // The scan stops at the first "--", which is kept in remaining so that Words also ends options
    // there. Global options may stand anywhere before that point, including after the command
    // word.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (ended) {
            remaining << a;
        } else if (a == QLatin1String("--")) {
            ended = true;
            remaining << a;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << kUsage;
            return 0;
        } else if (a == QLatin1String("--version")) {
            out << "suite-search " << kVersion << "\n";
            return 0;
        } else if (a == QLatin1String("--dir")) {
            if (i + 1 >= arguments.size())
                return usage(c, QStringLiteral("--dir needs a folder"));
            // The folder is the next argument, even one that begins with "--".
            dir = arguments[++i];
        } else if (a == QLatin1String("--count")) {
            c.count = true;
        } else if (a == QLatin1String("--json")) {
            c.json = true;
        } else {
            remaining << a;
        }
    }
    // Reads up to the command word. Empty arguments before it are skipped, and an unknown "--"
    // word is refused. After a "--", any word, even an empty one, becomes the command, which then
    // fails as unknown.
    Words words{remaining};
    QStringList rest;
    while (!words.atEnd() && rest.isEmpty()) {
        bool option = false;
        const QString a = words.next(&option);
        if (option && a.startsWith(QLatin1String("--")))
            return usage(c, QStringLiteral("unknown option %1").arg(a));
        if (!a.isEmpty() || !option)
            rest << a;
    }
    if (rest.isEmpty())
        return usage(c);
    if (!dir.isEmpty()) {
        // The folder is checked only once a command was found, so a bare --dir with no command
        // shows the usage instead.
        if (!QFileInfo(dir).isDir())
            return usage(c, QStringLiteral("no folder %1").arg(dir));
        c.folder = common::DataFolder(dir).readingOnly();
    }
    const QString command = rest.takeFirst();
    int status = 2;
    if (command == QLatin1String("glossary")) {
        // Each command gets a copy of Words, including optionsEnded. If "--" came before the
        // command, none of the command's own words are read as options.
        status = glossaryCommand(c, words);
    } else if (command == QLatin1String("verses")) {
        status = versesCommand(c, words);
    } else if (command == QLatin1String("all")) {
        status = allCommand(c, words);
    } else if (command == QLatin1String("directions") || command == QLatin1String("biography")
               || command == QLatin1String("anecdotes") || command == QLatin1String("doctrine")) {
        bool option = false;
        // These commands take exactly one word. It must be non-blank, nothing may follow it, and
        // it must not be a "--" option unless it came after "--".
        const QString word = words.atEnd() ? QString() : words.next(&option);
        if (word.isEmpty() || common::isOnlyBlanks(word) || !words.atEnd()
            || (option && word.startsWith(QLatin1String("--")))) {
            status = usage(c, QStringLiteral("one term is needed"));
        } else {
            const QString term = typed(word);
            status
                = command == QLatin1String("directions") ? directionsCommand(c, term) : bookCommand(c, command, term);
        }
    } else {
        status = usage(c, QStringLiteral("unknown command %1").arg(command));
    }
    // Both streams are flushed on every path that reaches this point; main then checks stdout for
    // a write error.
    out.flush();
    err.flush();
    return status;
}

} // namespace suitesearch
