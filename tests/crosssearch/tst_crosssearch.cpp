/*
 * Checks crosssearch::searchSource against a demo data folder. For sources that a program
 * searches, the places of the hits must equal, in order, the lines that program's own search code
 * lists. Sources that no program searches are checked by scanning their texts directly. Further
 * cases cover how each hit opens its program at the right place, missing and cancelled sources,
 * term clean-up through searchTerm, and how contextOf cuts text around a match. initTestCase
 * builds one DemoFolder for the whole run and writes the prepared book texts into it, and every
 * search goes through a reading-only DataFolder.
 */
#include "crosssearch/crosssearch.h"

#include "biography/bookfiles.h"
#include "biography/booksearch.h"
#include "directions/corpus.h"
#include "glossary/glossaryscanner.h"
#include "songnotes/vrdbk1.h"
#include "verseindex/termsearch.h"

#include "common/recordfile.h"

#include "support/demofolder.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using crosssearch::Source;
using crosssearch::Status;

Q_DECLARE_METATYPE(crosssearch::Source)

namespace {

// What a source's own program lists for `term`, as its place lines.
QStringList programLines(const common::DataFolder &folder, Source source, const QString &term)
{
    QStringList lines;
    switch (source) {
    case Source::VersesKana:
    case Source::VersesKanji:
    case Source::VersesRomaji:
    case Source::VersesEnglish: {
        verseindex::VRDBK1 m(folder);
        m.set_kanji_numerals();
        // Needs the four verse sources to stay consecutive in Source. For example, VersesRomaji is
        // two after VersesKana, which gives Rendering(3).
        const auto r = verseindex::Rendering(int(source) - int(Source::VersesKana) + 1);
        for (int serial : verseindex::termSearch(folder, r, verseindex::searchTermFor(r, term))) {
            const auto n = verseindex::verseNumber(folder, serial);
            // The part number in kanji numerals, then the verse number.
            lines << m.kanji_numerals(n.part) + QStringLiteral("号 %1番").arg(n.verse);
        }
        break;
    }
    case Source::GlossaryHeadwords:
    case Source::GlossaryFullText: {
        const glossary::Scanner scanner(folder.filePath("wendik.jtn"), glossary::kAllCategories,
                                        glossary::kProgramCapacity);
        glossary::Results results;
        // Full-text search or headword search, chosen by the source.
        source == Source::GlossaryFullText ? scanner.fullTextSearch(term, results) : scanner.termSearch(term, results);
        for (const auto &e : results.entries)
            lines << e.listLine;
        break;
    }
    case Source::Directions: {
        std::vector<directions::Entry> hits;
        directions::searchCorpus(folder.filePath("pellor.pel"), term, hits);
        for (const auto &e : hits)
            lines << e.listLine();
        break;
    }
    case Source::Anecdotes: {
        std::vector<biography::AnecdoteHit> hits;
        biography::anecdoteSearch(folder.filePath("korvan.lmo"), term, hits);
        for (const auto &h : hits)
            lines << h.title;
        break;
    }
    case Source::Biography:
    case Source::Doctrine: {
        const bool doctrine = source == Source::Doctrine;
        const auto &chapters = doctrine ? biography::doctrineChapters() : biography::biographyChapters();
        std::vector<biography::LineHit> hits;
        biography::lineSearch(folder.filePath(doctrine ? "rimdal.lmo" : "brelin.lmo"), term, hits);
        // chapterOf counts chapters from 1, so subtracting 1 indexes labels.
        for (const auto &h : hits)
            lines << chapters.labels[size_t(chapters.chapterOf(h.number) - 1)];
        break;
    }
    // Other sources give an empty list, which the non-empty check in sameHitsAsThePrograms turns
    // into a failure.
    default:
        break;
    }
    return lines;
}

// Collects each hit's where field in order, so it can be compared directly with programLines.
QStringList placesOf(const crosssearch::SourceResult &result)
{
    QStringList lines;
    for (const auto &hit : result.hits)
        lines << hit.where;
    return lines;
}

} // namespace

class tst_CrossSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sameHitsAsThePrograms_data();
    void sameHitsAsThePrograms();
    void commentariesAndSong_data();
    void commentariesAndSong();
    void hitsOpenTheirProgramThere();
    void missingSourcesAreReportedAlone();
    void fixtures_data();
    void fixtures();
    void cancelledSearchGivesNothing();
    void context_data();
    void context();

private:
    // Reading only, as the program and suite-search read.
    common::DataFolder folder() const { return m_data->folder().readingOnly(); }

    std::unique_ptr<testsupport::DemoFolder> m_data;
};

void tst_CrossSearch::initTestCase()
{
    m_data = std::make_unique<testsupport::DemoFolder>();
    // Shows the demo folder's error text when the folder could not be built.
    QVERIFY2(m_data->isValid(), qPrintable(m_data->error()));
    // The books' text files as their programs make them at start-up.
    for (const biography::GeneratedText &names :
         {biography::kBiographyFiles, biography::kAnecdoteFiles, biography::kDoctrineFiles}) {
        // Uses the writable folder, because folder() is reading only.
        const biography::GeneratedText files = biography::inDataFolder(m_data->folder(), names);
        QVERIFY(biography::writePrepared(files, biography::prepareGeneratedText(files)));
    }
}

void tst_CrossSearch::sameHitsAsThePrograms_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<QString>("term");
    QTest::newRow("verses, kana") << Source::VersesKana << "こころ";
    QTest::newRow("verses, kanji") << Source::VersesKanji << "光";
    QTest::newRow("verses, romaji, any case") << Source::VersesRomaji << "kokoro";
    QTest::newRow("verses, English") << Source::VersesEnglish << "heart";
    QTest::newRow("glossary headwords") << Source::GlossaryHeadwords << "光";
    QTest::newRow("glossary full text") << Source::GlossaryFullText << "井戸";
    QTest::newRow("directions") << Source::Directions << "普請";
    QTest::newRow("biography") << Source::Biography << "旅";
    QTest::newRow("anecdotes") << Source::Anecdotes << "光";
    QTest::newRow("doctrine") << Source::Doctrine << "村";
}

void tst_CrossSearch::sameHitsAsThePrograms()
{
    QFETCH(Source, source);
    QFETCH(QString, term);
    const auto result = crosssearch::searchSource(folder(), source, crosssearch::searchTerm(term));
    // Both sides clean the term through searchTerm, so they search for the same string.
    const QStringList expected = programLines(folder(), source, crosssearch::searchTerm(term));
    // Without hits on either side the comparison below would pass trivially.
    QVERIFY2(!expected.isEmpty(), "the demo data should hold the term");
    QCOMPARE(result.status, Status::Found);
    QCOMPARE(placesOf(result), expected);
}

void tst_CrossSearch::commentariesAndSong_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<QString>("term");
    QTest::newRow("verse commentary") << Source::VerseCommentary << "光";
    QTest::newRow("song commentary") << Source::SongCommentary << "光";
    // The opening words of song 1 are used as the term, so the song-text search is sure to match.
    songnotes::VRDBK1 song;
    song.load_song_table();
    QTest::newRow("song text") << Source::SongText << song.openingWords(1);
}

void tst_CrossSearch::commentariesAndSong()
{
    // Sources no program searches: every place holding the term, each hit's
    // text holding it.
    QFETCH(Source, source);
    QFETCH(QString, term);
    // The term goes in as typed, without searchTerm.
    const auto result = crosssearch::searchSource(folder(), source, term);
    QCOMPARE(result.status, Status::Found);
    QVERIFY(!result.hits.empty());
    int expected = 0;
    if (source == Source::VerseCommentary) {
        verseindex::VRDBK1 m(folder());
        m.set_verse_serial();
        QVERIFY(m.load_kaisetu());
        // Parts count from 1, and kVersesPerPart is indexed by the part number.
        for (int part = 1; part <= verseindex::kParts; ++part)
            for (int verse = 1; verse <= verseindex::kVersesPerPart[size_t(part)]; ++verse)
                expected += m.kaisetu_text(part, verse).contains(term) ? 1 : 0;
    } else {
        songnotes::VRDBK1 m;
        m.load_song_table();
        QVERIFY(m.load_commentary(m_data->filePath("tavlen.lmo")));
        // Each section counts at most once; its song text is labels 1 to 22 joined together.
        for (int s = 0; s < songnotes::kSections; ++s) {
            const auto view = songnotes::sectionView(m, s);
            QString song;
            for (int i = 1; i <= 22; ++i)
                song += view.labels[size_t(i)];
            expected += (source == Source::SongText ? song : view.commentary).contains(term) ? 1 : 0;
        }
    }
    QCOMPARE(int(result.hits.size()), expected);
    for (const auto &hit : result.hits)
        QVERIFY2(crosssearch::contextOf(hit.text(), term).start >= 0, qPrintable(hit.where));
}

void tst_CrossSearch::hitsOpenTheirProgramThere()
{
    const auto verses = crosssearch::searchSource(folder(), Source::VersesKanji, "光");
    QVERIFY(!verses.hits.empty());
    // The first verse hit's number comes straight from termSearch and is passed on as
    // "part-verse".
    const auto n = verseindex::verseNumber(
        folder(), verseindex::termSearch(folder(), verseindex::Rendering::Kanji, "光").front());
    QCOMPARE(verses.hits.front().place.program, QStringLiteral("wvrdbk62"));
    QCOMPARE(verses.hits.front().place.arguments,
             (QStringList{"--verse", QStringLiteral("%1-%2").arg(n.part).arg(n.verse)}));
    const auto directions = crosssearch::searchSource(folder(), Source::Directions, "普請");
    QVERIFY(directions.hits.size() > 2);
    QCOMPARE(directions.hits[2].place.program, QStringLiteral("pellor4_2"));
    // The third hit (index 2) carries row "3", so rows count from 1.
    QCOMPARE(directions.hits[2].place.arguments, (QStringList{"--search", "普請", "--row", "3"}));
    const auto anecdotes = crosssearch::searchSource(folder(), Source::Anecdotes, "光");
    QVERIFY(!anecdotes.hits.empty());
    QCOMPARE(anecdotes.hits.front().place.arguments, (QStringList{"--anecdotes", "--search", "光", "--row", "1"}));
    const auto glossary = crosssearch::searchSource(folder(), Source::GlossaryFullText, "井戸");
    QVERIFY(!glossary.hits.empty());
    QCOMPARE(glossary.hits.front().place.arguments, (QStringList{"--fulltext", "井戸", "--row", "1"}));
    const auto song = crosssearch::searchSource(folder(), Source::SongCommentary, "光");
    QVERIFY(!song.hits.empty());
    QCOMPARE(song.hits.front().place.program, QStringLiteral("tavlen1_2"));
    QCOMPARE(song.hits.front().place.arguments.first(), QStringLiteral("--section"));
}

void tst_CrossSearch::missingSourcesAreReportedAlone()
{
    // A folder with only the glossary: it is searched, the rest are missing.
    QTemporaryDir dir;
    // The folder holds only the glossary file.
    QVERIFY(QFile::copy(m_data->filePath("wendik.jtn"), dir.filePath("wendik.jtn")));
    const common::DataFolder glossaryOnly = common::DataFolder(dir.path()).readingOnly();
    for (Source source : crosssearch::kAllSources) {
        const auto result = crosssearch::searchSource(glossaryOnly, source, "光");
        if (source == Source::GlossaryHeadwords || source == Source::GlossaryFullText)
            QCOMPARE(result.status, Status::Found);
        else if (source == Source::SongText) // the song is part of its program
            QVERIFY(result.status == Status::Found || result.status == Status::NothingFound);
        else
            QCOMPARE(result.status, Status::Missing);
        // Every source reported missing must also explain why.
        if (result.status == Status::Missing)
            QVERIFY(!result.problem.isEmpty());
    }
    // Searching created no files in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"wendik.jtn"}); // nothing made
}

void tst_CrossSearch::fixtures_data()
{
    QTest::addColumn<QStringList>("corpus");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("hits");
    const QStringList lineEnd = {"一月の指図", "", "行末と", "行頭の話", "/"};
    QTest::newRow("a term across a line end") << lineEnd << "行末と行頭" << 1;
    QTest::newRow("a term in no source") << lineEnd << "どこにもない語" << 0;
    // A typed U+301C wave dash matches the full-width tilde stored in the corpus once the term
    // goes through searchTerm.
    QTest::newRow("JIS forms typed") << QStringList{"波の指図", "", "一～二", "/"} << QString::fromUtf8("一\u301C二")
                                     << 1;
    // Full-width and ASCII blanks around the term are dropped by searchTerm.
    QTest::newRow("blanks about the term") << lineEnd << QStringLiteral("　行頭 ") << 1;
    QStringList many;
    // Each record is three lines: the text, an empty line and "/". 100 more records than a
    // window's set all come back, so the cross search is not capped at that number.
    for (int i = 0; i < directions::kMaxHitsPerSet + 100; ++i)
        many << QStringLiteral("記録%1").arg(i) << ""
             << "/";
    QTest::newRow("more hits than a window's set") << many << "記録" << directions::kMaxHitsPerSet + 100;
}

void tst_CrossSearch::fixtures()
{
    QFETCH(QStringList, corpus);
    QFETCH(QString, typed);
    QFETCH(int, hits);
    QTemporaryDir dir;
    // Writes the corpus as the directions file in an otherwise empty folder.
    QVERIFY(testsupport::writeLines(dir.filePath("pellor.pel"), corpus));
    const QString term = crosssearch::searchTerm(typed);
    const auto result
        = crosssearch::searchSource(common::DataFolder(dir.path()).readingOnly(), Source::Directions, term);
    QCOMPARE(int(result.hits.size()), hits);
    // The file exists, so zero hits gives NothingFound rather than Missing.
    QCOMPARE(result.status, hits ? Status::Found : Status::NothingFound);
    if (hits == 1)
        QVERIFY(crosssearch::contextOf(result.hits.front().text(), term).start >= 0);
}

void tst_CrossSearch::cancelledSearchGivesNothing()
{
    // Cancelled before the search starts, so each source returns Cancelled with no hits.
    const std::atomic<bool> cancel{true};
    for (Source source : {Source::VersesKana, Source::Directions, Source::VerseCommentary}) {
        const auto result = crosssearch::searchSource(folder(), source, "こころ", &cancel);
        QCOMPARE(result.status, Status::Cancelled);
        QVERIFY(result.hits.empty());
    }
}

void tst_CrossSearch::context_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("context");
    QTest::addColumn<int>("start");
    QTest::newRow("at the start") << "普請の事、急いではならん。"
                                  << "普請"
                                  << "普請の事、急いで…" << 0;
    QTest::newRow("far in") << QString(30, u'あ') + "普請" + QString(30, u'い') << "普請"
                            << "…" + QString(4, u'あ') + "普請" + QString(6, u'い') + "…" << 5;
    QTest::newRow("line ends and padding become one blank") << "一行目　　　　\r\n普請の事"
                                                            << "普請"
                                                            << "一行目　普請の事" << 4;
    QTest::newRow("across a line end") << "行末と\r\n行頭の話"
                                       << "と行頭"
                                       << "行末と行頭の話" << 2;
    QTest::newRow("any case") << "Kokoro shite"
                              << "KOKORO"
                              << "Kokoro shite" << 0;
    QTest::newRow("not found") << "ほかの話"
                               << "普請"
                               << "ほかの話" << -1;
}

void tst_CrossSearch::context()
{
    QFETCH(QString, text);
    QFETCH(QString, term);
    QFETCH(QString, context);
    QFETCH(int, start);
    // 4 characters before the match and 6 after. For "far in", 30 of あ, then 普請, then 30 of い,
    // give "…", 4 of あ, 普請, 6 of い and "…"; the match starts at 5, which is 1 for the ellipsis
    // plus 4. With nothing cut at the start no leading ellipsis is added, so the match starts at
    // 0.
    const auto c = crosssearch::contextOf(text, term, 4, 6);
    QCOMPARE(c.text, context);
    QCOMPARE(int(c.start), start);
    if (start >= 0)
        QCOMPARE(c.text.mid(c.start, c.length).toUpper(), term.toUpper());
}

QTEST_MAIN(tst_CrossSearch)
#include "tst_crosssearch.moc"
