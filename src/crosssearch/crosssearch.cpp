/*
 * Searches one source of a data folder per call. searchSource dispatches on the source to a search
 * for each kind of text, which checks that its files exist and can be read, runs that text's own
 * search code and turns each match into a Hit: a list label, a lambda that builds the whole text
 * only when asked, and the program and arguments that show it. Searches that get past their file
 * checks end in finished, which turns a raised cancel flag into Cancelled with no hits and an
 * empty Found into NothingFound. contextOf stands apart: it cuts a one-line excerpt around the
 * term for the hit list.
 */
#include "crosssearch/crosssearch.h"

#include "biography/bookfiles.h"
#include "biography/booksearch.h"
#include "directions/corpus.h"
#include "glossary/glossaryfile.h"
#include "glossary/glossaryscanner.h"
#include "songnotes/vrdbk1.h"
#include "verseindex/termsearch.h"
#include "verseindex/vrdbk1.h"

#include "common/datafolder.h"
#include "common/typedtext.h"

#include <QFileInfo>

#include <limits>
#include <memory>

namespace crosssearch {

namespace {

// Passed as the hit limit so the glossary and book searches count every hit, as searchSource
// promises.
constexpr int kNoLimit = std::numeric_limits<int>::max();

struct SourceNames
{
    Source source;
    const char *id;
    const char *name;
    const char *program;
};

// One row per Source. names() scans it linearly and sourceOfId matches ids against it, so each id
// must appear once.
const SourceNames kNames[] = {
    {Source::VersesKana, "verses-kana", "お歌（かな）", "wvrdbk62"},
    {Source::VersesKanji, "verses-kanji", "お歌（漢字）", "wvrdbk62"},
    {Source::VersesRomaji, "verses-romaji", "お歌（ローマ字）", "wvrdbk62"},
    {Source::VersesEnglish, "verses-english", "お歌（英訳）", "wvrdbk62"},
    {Source::VerseCommentary, "verse-commentary", "お歌の解説", "wvrdbk62"},
    {Source::SongText, "song", "Tavlen", "tavlen1_2"},
    {Source::SongCommentary, "song-commentary", "Tavlenの解説", "tavlen1_2"},
    {Source::GlossaryHeadwords, "glossary", "用語集（見出し）", "wendik30"},
    {Source::GlossaryFullText, "glossary-fulltext", "用語集（全文）", "wendik30"},
    {Source::Directions, "directions", "お指図", "pellor4_2"},
    {Source::Biography, "biography", "Brelin篇（伝記）", "Lumo35"},
    {Source::Anecdotes, "anecdotes", "Korvan篇（逸話）", "Lumo35"},
    {Source::Doctrine, "doctrine", "教典", "rimdal22"},
};

const SourceNames &names(Source source)
{
    for (const SourceNames &n : kNames)
        if (n.source == source)
            return n;
    // A source without a row gets the first row's names.
    return kNames[0];
}

bool cancelled(const std::atomic<bool> *cancel)
{
    // A null pointer means the search cannot be cancelled. A relaxed load is used because the flag
    // only tells loops to stop, and nothing else is read through it.
    return cancel && cancel->load(std::memory_order_relaxed);
}

SourceResult missing(Source source, const QString &file)
{
    return {source, Status::Missing, {}, file};
}

// Lines joined without their breaks: a term that runs across a line end is
// found, as the programs' own searches of joined lines find it.
QString withoutBreaks(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

bool holds(const QString &text, const QString &term)
{
    // The text is tried as it is first, and the copy without breaks is built only when that fails.
    // For example, "ab" in "a\nb" is found only by the second test.
    return text.contains(term) || withoutBreaks(text).contains(term);
}

SourceResult finished(SourceResult result, const std::atomic<bool> *cancel)
{
    // Cancel takes precedence over any hits gathered: a raised flag empties the list even when the
    // search ran to its end.
    if (cancelled(cancel)) {
        result.hits.clear();
        result.status = Status::Cancelled;
    } else if (result.status == Status::Found && result.hits.empty()) {
        result.status = Status::NothingFound;
    }
    return result;
}

// --- the verses -------------------------------------------------------------

// The verse tables and the commentary (every commentary empty when its file
// cannot be read; `commentaryRead` says which).
std::shared_ptr<const verseindex::VRDBK1> verseModule(const common::DataFolder &folder, bool *commentaryRead = nullptr)
{
    // Each call builds its own module from the folder, so searches running at the same time on the
    // pool share no loader state.
    auto module = std::make_shared<verseindex::VRDBK1>(folder);
    module->set_kanji_numerals();
    module->set_verse_serial();
    const bool read = module->load_kaisetu();
    if (commentaryRead)
        *commentaryRead = read;
    return module;
}

QString versePlace(const verseindex::VRDBK1 &module, int part, int verse)
{
    // Puts the module's numeral for the part before the verse number, giving labels of the "一号 5番"
    // form the Hit comment shows.
    return module.kanji_numerals(part) + QStringLiteral("号 ") + QString::number(verse) + QStringLiteral("番");
}

// The verse in its four renderings and its commentary.
QString verseText(const verseindex::VRDBK1 &module, int serial, int part, int verse)
{
    using verseindex::Rendering;
    QString text;
    for (Rendering r : {Rendering::Kana, Rendering::Kanji, Rendering::Romaji, Rendering::English}) {
        // value() gives an empty string where a rendering has fewer than two lines. Each line is
        // trimmed, and the two are joined by an ideographic space.
        const QStringList lines = verseindex::hitLines(module, {serial}, r);
        text += lines.value(0).trimmed() + QStringLiteral("　") + lines.value(1).trimmed() + u'\n';
    }
    const QString commentary = module.kaisetu_text(part, verse);
    if (!commentary.isEmpty())
        text += u'\n' + commentary;
    return text;
}

Place verseShown(int part, int verse)
{
    // Shows the verse program at part-verse; for example, part 3, verse 12 becomes --verse 3-12.
    return {QStringLiteral("wvrdbk62"), {QStringLiteral("--verse"), QStringLiteral("%1-%2").arg(part).arg(verse)}};
}

verseindex::Rendering renderingOf(Source source)
{
    // Any source other than the three named here falls to Kana; searchVerses is only given the
    // four verse sources.
    switch (source) {
    case Source::VersesKanji:
        return verseindex::Rendering::Kanji;
    case Source::VersesRomaji:
        return verseindex::Rendering::Romaji;
    case Source::VersesEnglish:
        return verseindex::Rendering::English;
    default:
        return verseindex::Rendering::Kana;
    }
}

SourceResult searchVerses(const common::DataFolder &folder, Source source, const QString &term,
                          const std::atomic<bool> *cancel)
{
    const verseindex::Rendering rendering = renderingOf(source);
    // The kana file is needed for every rendering, alongside the rendering's own record file; the
    // first one absent is reported as Missing.
    for (const QString &file : {verseindex::kKanaFile, verseindex::recordFileOf(rendering)}) {
        if (!QFileInfo::exists(folder.filePath(file)))
            return missing(source, file);
    }
    // Readability is checked only after existence, so an absent file reports Missing rather than
    // Failed. The name that unreadableFileFor returns becomes the problem.
    for (verseindex::Rendering r : {verseindex::Rendering::Kana, rendering}) {
        if (const auto bad = verseindex::unreadableFileFor(folder, r))
            return {source, Status::Failed, {}, *bad};
    }
    SourceResult result{source, Status::Found, {}, {}};
    // The hits' text lambdas share this one module through the shared_ptr, which keeps it alive
    // for as long as any hit is.
    const auto module = verseModule(folder);
    // searchTermFor adapts the term to the rendering first. Each serial found is then mapped to
    // its part and verse for the label and the place.
    for (int serial : verseindex::termSearch(folder, rendering, verseindex::searchTermFor(rendering, term))) {
        if (cancelled(cancel))
            break;
        const auto n = verseindex::verseNumber(folder, serial);
        result.hits.push_back({versePlace(*module, n.part, n.verse),
                               [module, serial, n] { return verseText(*module, serial, n.part, n.verse); },
                               verseShown(n.part, n.verse)});
    }
    return finished(std::move(result), cancel);
}

SourceResult searchVerseCommentary(const common::DataFolder &folder, const QString &term,
                                   const std::atomic<bool> *cancel)
{
    const Source source = Source::VerseCommentary;
    if (!QFileInfo::exists(folder.filePath(verseindex::kCommentaryFile)))
        return missing(source, verseindex::kCommentaryFile);
    bool read = false;
    const auto module = verseModule(folder, &read);
    if (!read)
        return {source, Status::Failed, {}, verseindex::kCommentaryFile};
    const bool versesThere = QFileInfo::exists(folder.filePath(verseindex::kKanaFile));
    SourceResult result{source, Status::Found, {}, {}};
    // Cancel is tested once per part, so a raised flag takes effect only when the next part
    // begins. kVersesPerPart is indexed from 1, by the part number itself.
    for (int part = 1; part <= verseindex::kParts && !cancelled(cancel); ++part) {
        for (int verse = 1; verse <= verseindex::kVersesPerPart[size_t(part)]; ++verse) {
            const QString commentary = module->kaisetu_text(part, verse);
            if (commentary.isEmpty() || !holds(commentary, term))
                continue;
            const int serial = module->verse_serial(part, verse);
            // The hit's text is the commentary alone, unless the kana verse file exists and the
            // verse has a serial above 0; then it is the verse in all four renderings followed by
            // the commentary.
            std::function<QString()> text = [commentary] { return commentary; };
            if (versesThere && serial > 0)
                text = [module, serial, part, verse] { return verseText(*module, serial, part, verse); };
            result.hits.push_back({versePlace(*module, part, verse), text, verseShown(part, verse)});
        }
    }
    return finished(std::move(result), cancel);
}

// --- the song text ---------------------------------------------------------

QString sectionTitle(const songnotes::SectionView &view, int section)
{
    // Section 0 has a fixed title; every other section takes label 23 of its view.
    return section == 0 ? QStringLiteral("Tavlen　序") : view.labels[23];
}

QString songLines(const songnotes::SectionView &view)
{
    QStringList lines;
    // Labels 1 to 22 hold the song's lines; empty ones are left out, so no blank lines appear.
    for (int i = 1; i <= 22; ++i)
        if (!view.labels[size_t(i)].isEmpty())
            lines << view.labels[size_t(i)];
    return lines.join(u'\n');
}

SourceResult searchSong(const common::DataFolder &folder, Source source, const QString &term,
                        const std::atomic<bool> *cancel)
{
    const QString path = folder.filePath(QStringLiteral("tavlen.lmo"));
    auto module = std::make_shared<songnotes::VRDBK1>();
    module->load_song_table();
    // The load is attempted for both sources, but only SongCommentary checks the file and the
    // result. SongText searches whatever load_song_table gives, even when tavlen.lmo is absent.
    const bool commentaryRead = module->load_commentary(path);
    if (source == Source::SongCommentary) {
        if (!QFileInfo::exists(path))
            return missing(source, QStringLiteral("tavlen.lmo"));
        if (!commentaryRead)
            return {source, Status::Failed, {}, QStringLiteral("tavlen.lmo")};
    }
    SourceResult result{source, Status::Found, {}, {}};
    for (int place = 0; place < songnotes::kSections && !cancelled(cancel); ++place) {
        const int section = songnotes::sectionAt(place); // in the reader's order
        const songnotes::SectionView view = songnotes::sectionView(*module, section);
        // SongText matches only the lines and SongCommentary only the commentary, but a hit's text
        // always shows both.
        const QString searched = source == Source::SongText ? songLines(view) : view.commentary;
        if (searched.isEmpty() || !holds(searched, term))
            continue;
        result.hits.push_back({sectionTitle(view, section),
                               [view] { return songLines(view) + QStringLiteral("\n\n") + view.commentary; },
                               {QStringLiteral("tavlen1_2"), {QStringLiteral("--section"), QString::number(section)}}});
    }
    return finished(std::move(result), cancel);
}

// --- the glossary ----------------------------------------------------------

SourceResult searchGlossary(const common::DataFolder &folder, Source source, const QString &term,
                            const std::atomic<bool> *cancel)
{
    // Only the glossary's existence is checked here; a read failure is reported by the scanner's
    // outcome below.
    if (!glossary::glossaryFileExists(folder))
        return missing(source, glossary::kGlossaryFile);
    const bool fullText = source == Source::GlossaryFullText;
    // All categories with no hit limit, so every entry that matches is listed.
    const glossary::Scanner scanner(glossary::glossaryPath(folder), glossary::kAllCategories, kNoLimit);
    glossary::Results results;
    const glossary::Outcome outcome
        = fullText ? scanner.fullTextSearch(term, results) : scanner.termSearch(term, results);
    // Only ReadFailure counts as a failure; every other outcome goes on to the hit list. Cancel is
    // not tested during the scan, so it is applied only by finished.
    if (outcome == glossary::Outcome::ReadFailure)
        return {source, Status::Failed, {}, glossary::kGlossaryFile};
    SourceResult result{source, Status::Found, {}, {}};
    // The row argument is the hit's 1-based position: the third entry opens with --row 3. The hits
    // must therefore keep the scanner's order.
    for (size_t i = 0; i < results.entries.size(); ++i) {
        const glossary::Entry &e = results.entries[i];
        result.hits.push_back({e.listLine,
                               [text = e.displayText] { return text; },
                               {QStringLiteral("wendik30"),
                                {fullText ? QStringLiteral("--fulltext") : QStringLiteral("--term"), term,
                                 QStringLiteral("--row"), QString::number(i + 1)}}});
    }
    return finished(std::move(result), cancel);
}

// --- the directions --------------------------------------------------------

SourceResult searchDirections(const common::DataFolder &folder, const QString &term, const std::atomic<bool> *cancel)
{
    const Source source = Source::Directions;
    const QString name = QStringLiteral("pellor.pel");
    const QString path = folder.filePath(name);
    if (!QFileInfo::exists(path))
        return missing(source, name);
    std::vector<directions::Entry> hits;
    const directions::SearchResult outcome = directions::searchCorpus(path, term, hits);
    // Both Failed and OverBudget become Failed, with the file name as the problem.
    if (outcome == directions::SearchResult::Failed || outcome == directions::SearchResult::OverBudget)
        return {source, Status::Failed, {}, name};
    SourceResult result{source, Status::Found, {}, {}};
    result.hits.reserve(hits.size());
    // Cancel is tested before each hit is copied; a raised flag stops the loop, and finished marks
    // the result Cancelled.
    for (size_t i = 0; i < hits.size() && !cancelled(cancel); ++i) {
        const directions::Entry &e = hits[i];
        result.hits.push_back({e.listLine(),
                               [e] { return e.bodyText(); },
                               {QStringLiteral("pellor4_2"),
                                {QStringLiteral("--search"), term, QStringLiteral("--row"), QString::number(i + 1)}}});
    }
    return finished(std::move(result), cancel);
}

// --- the books -------------------------------------------------------------

const biography::GeneratedText &bookOf(Source source)
{
    switch (source) {
    case Source::Anecdotes:
        return biography::kAnecdoteFiles;
    case Source::Doctrine:
        return biography::kDoctrineFiles;
    default:
        return biography::kBiographyFiles;
    }
}

SourceResult searchBook(const common::DataFolder &folder, Source source, const QString &term,
                        const std::atomic<bool> *cancel)
{
    const biography::GeneratedText &book = bookOf(source);
    // The book counts as missing only when neither its source file nor its generated target
    // exists; either one is enough to go on.
    if (!QFileInfo::exists(folder.filePath(book.source)) && !QFileInfo::exists(folder.filePath(book.target)))
        return missing(source, book.source);
    // The text the program searches, made in memory as its start-up makes
    // the file: nothing is written into the folder searched.
    const auto prepared = biography::prepareGeneratedText(biography::inDataFolder(folder, book));
    // A refused preparation reports the prepared problem, not the book's file name.
    if (prepared.refused)
        return {source, Status::Failed, {}, prepared.problem};
    // Shared so that every chapter lambda keeps the text alive after this function returns.
    const auto text = std::make_shared<const QByteArray>(prepared.text);
    SourceResult result{source, Status::Found, {}, {}};
    // Doctrine opens in its own program, while Biography and Anecdotes share one.
    QString program = source == Source::Doctrine ? QStringLiteral("rimdal22") : QStringLiteral("Lumo35");
    const auto placeOf = [&](size_t i) {
        // Rows are 1-based, and Anecdotes adds its option in front. For example, the first
        // anecdote hit gives --anecdotes --search term --row 1.
        QStringList arguments{QStringLiteral("--search"), term, QStringLiteral("--row"), QString::number(i + 1)};
        if (source == Source::Anecdotes)
            arguments.prepend(QStringLiteral("--anecdotes"));
        return Place{program, arguments};
    };
    if (source == Source::Anecdotes) {
        std::vector<biography::AnecdoteHit> hits;
        // A failed search reports the generated target, since the text searched is what is made
        // from the book.
        if (biography::anecdoteSearchText(*text, term, hits, kNoLimit) == biography::SearchOutcome::Failed)
            return {source, Status::Failed, {}, book.target};
        for (size_t i = 0; i < hits.size(); ++i)
            result.hits.push_back({hits[i].title, [body = hits[i].text] { return body; }, placeOf(i)});
        return finished(std::move(result), cancel);
    }
    const biography::ChapterTable &chapters
        = source == Source::Doctrine ? biography::doctrineChapters() : biography::biographyChapters();
    std::vector<biography::LineHit> hits;
    if (biography::lineSearchText(*text, term, hits, kNoLimit) == biography::SearchOutcome::Failed)
        return {source, Status::Failed, {}, book.target};
    for (size_t i = 0; i < hits.size(); ++i) {
        // chapterOf maps the hit's line number to a 1-based chapter, so the label is taken at
        // chapter - 1.
        const int chapter = chapters.chapterOf(hits[i].number);
        result.hits.push_back(
            {chapters.labels[size_t(chapter - 1)],
             [text, &chapters, chapter] { return biography::chapterTextOf(*text, chapters, chapter); }, placeOf(i)});
    }
    return finished(std::move(result), cancel);
}

} // namespace

QString sourceName(Source source)
{
    // Names are Japanese and therefore decoded from UTF-8; ids and program names are ASCII, read
    // as Latin-1.
    return QString::fromUtf8(names(source).name);
}

QString sourceId(Source source)
{
    return QString::fromLatin1(names(source).id);
}

QString sourceProgram(Source source)
{
    return QString::fromLatin1(names(source).program);
}

bool sourceOfId(const QString &id, Source *source)
{
    // Matching is exact and case-sensitive. *source is written only when an id matches and is left
    // as it was on false.
    for (const SourceNames &n : kNames) {
        if (id == QLatin1String(n.id)) {
            *source = n.source;
            return true;
        }
    }
    return false;
}

QString searchTerm(const QString &typed)
{
    return common::typedTerm(typed).trimmed();
}

SourceResult searchSource(const common::DataFolder &folder, Source source, const QString &term,
                          const std::atomic<bool> *cancel)
{
    // An empty term gives NothingFound before any file is touched.
    if (term.isEmpty())
        return {source, Status::NothingFound, {}, {}};
    switch (source) {
    case Source::VersesKana:
    case Source::VersesKanji:
    case Source::VersesRomaji:
    case Source::VersesEnglish:
        return searchVerses(folder, source, term, cancel);
    case Source::VerseCommentary:
        return searchVerseCommentary(folder, term, cancel);
    case Source::SongText:
    case Source::SongCommentary:
        return searchSong(folder, source, term, cancel);
    case Source::GlossaryHeadwords:
    case Source::GlossaryFullText:
        return searchGlossary(folder, source, term, cancel);
    case Source::Directions:
        return searchDirections(folder, term, cancel);
    case Source::Biography:
    case Source::Anecdotes:
    case Source::Doctrine:
        return searchBook(folder, source, term, cancel);
    }
    // Reached only for a value outside the enum, since every enumerator is handled above.
    return {source, Status::Failed, {}, {}};
}

// Collapses blank runs, finds the term without regard to case, and cuts a window of `before`
// characters ahead of it and `after` behind it, with an ellipsis on each cut side. For example, in
// a 100-character flat text with a 4-character term at 40, from = 24 and to = 68, giving "…" + 44
// characters + "…" with start 40 - 24 + 1 = 17 and length 4.
Context contextOf(const QString &text, const QString &term, int before, int after)
{
    // One line, blank runs (the books pad their lines) made one blank.
    QString flat;
    flat.reserve(text.size());
    bool blank = false;
    for (const QChar c : text) {
        const bool isBlank = c == u' ' || c == u'\u3000' || c == u'\t' || c == u'\r' || c == u'\n';
        if (isBlank) {
            // The first blank of a run decides what is kept: an ideographic space stays as it is,
            // and any other blank becomes an ASCII space. Blanks before the first character are
            // dropped.
            if (!blank && !flat.isEmpty())
                flat += c == u'\u3000' ? c : QChar(u' ');
        } else {
            flat += c;
        }
        blank = isBlank;
    }
    // Removes the one blank a trailing run may have left.
    flat = flat.trimmed();
    qsizetype at = term.isEmpty() ? -1 : flat.indexOf(term, 0, Qt::CaseInsensitive);
    if (at < 0) {
        // Across a line end: the lines joined as the searches join them.
        const QString joined = withoutBreaks(text).simplified();
        at = term.isEmpty() ? -1 : joined.indexOf(term, 0, Qt::CaseInsensitive);
        if (at >= 0)
            flat = joined;
    }
    if (at < 0)
        return {flat.left(before + after), -1, 0};
    const qsizetype from = std::max<qsizetype>(0, at - before);
    const qsizetype to = std::min<qsizetype>(flat.size(), at + term.size() + after);
    const QString lead = from > 0 ? QStringLiteral("…") : QString();
    // The lead's length shifts the start past the opening ellipsis, so the delegate marks the term
    // itself.
    Context c{lead + flat.mid(from, to - from) + (to < flat.size() ? QStringLiteral("…") : QString()),
              at - from + lead.size(), term.size()};
    return c;
}

} // namespace crosssearch
