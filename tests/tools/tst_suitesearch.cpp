/*
 * Runs the suite-search command-line engine in process against the demo data folder. It checks
 * each subcommand's printed lines against what the library searches return for the same terms and
 * files. Every test goes through run(), which adds --dir with the demo folder unless the arguments
 * already name one, and splits stdout into lines. Exit status 0 means hits were printed, 1 that
 * the search ran but found nothing, and 2 a usage or data error with a message on stderr. Some
 * tests build throwaway folders to check that missing, oversized or unwritable data is reported
 * and that no file is left behind.
 */
#include "suitesearch/suitesearch.h"

#include "biography/bookfiles.h"
#include "biography/booksearch.h"
#include "crosssearch/crosssearch.h"
#include "directions/corpus.h"
#include "glossary/glossaryscanner.h"
#include "verseindex/termsearch.h"

#include "support/demofolder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class tst_SuiteSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void glossary_data();
    void glossary();
    void verses_data();
    void verses();
    void books_data();
    void books();
    void directions_data();
    void directions();
    void usageErrors_data();
    void usageErrors();
    void termAfterDoubleDash();
    void programOptionsAnywhere();
    void allTexts();
    void allTextsWithSourcesMissing();
    void missingDataIsAFailureAndNothingIsWritten_data();
    void missingDataIsAFailureAndNothingIsWritten();
    void failedOutputIsAFailure();
    void oversizedRecordFileIsUnreadable();

private:
    // Outcome of one run(): the exit status, stdout as lines without the trailing empty piece, and
    // stderr trimmed of surrounding blanks.
    struct Result
    {
        int status;
        QStringList lines;
        QString error;
    };
    // suite-search on the demo folder unless the arguments name another.
    Result run(const QStringList &args);
    // Created once in initTestCase and shared by every test; both run() and the expected results
    // read from it.
    std::unique_ptr<testsupport::DemoFolder> m_data;
};

tst_SuiteSearch::Result tst_SuiteSearch::run(const QStringList &args)
{
    QString out, err;
    QTextStream o(&out), e(&err);
    // Only a whole argument equal to --dir counts, so a term that merely contains that text still
    // gets the demo folder prepended.
    const QStringList withFolder = args.contains("--dir") ? args : QStringList{"--dir", m_data->path()} + args;
    const int status = suitesearch::run(withFolder, o, e);
    // Output ending in a newline splits with an empty last piece: "a\nb\n" gives a, b and an empty
    // string, and the empty one is dropped. Empty output gives one empty piece, which leaves an
    // empty list.
    QStringList lines = out.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return {status, lines, err.trimmed()};
}

void tst_SuiteSearch::initTestCase()
{
    m_data = std::make_unique<testsupport::DemoFolder>();
    // Stops the whole test case if the demo folder could not be made, since every other test reads
    // it.
    QVERIFY2(m_data->isValid(), qPrintable(m_data->error()));
}

void tst_SuiteSearch::cleanupTestCase()
{
    m_data.reset();
}

// Each row pairs command-line arguments with the Scanner settings and search mode that should give
// the same list. Letters and capacity go to the Scanner; a nonzero mode selects a category list;
// otherwise fullText chooses full-text over term search.
void tst_SuiteSearch::glossary_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("fullText");
    QTest::addColumn<QString>("term");
    QTest::newRow("headword") << QStringList{"glossary", "光"} << glossary::kAllCategories << 1001 << 0 << false
                              << "光";
    QTest::newRow("doctrine letters") << QStringList{"glossary", "--program", "rimdal22", "村"}
                                      << glossary::kDoctrineCategories << 1001 << 0 << false << "村";
    QTest::newRow("category G") << QStringList{"glossary", "--category", "G"} << glossary::kAllCategories << 1001 << 2
                                << false << "";
    QTest::newRow("full text") << QStringList{"glossary", "--program", "wendik30", "--fulltext", "井戸"}
                               << glossary::kAllCategories << 5001 << 0 << true << "井戸";
}

void tst_SuiteSearch::glossary()
{
    QFETCH(QStringList, args);
    QFETCH(QString, letters);
    QFETCH(int, capacity);
    QFETCH(int, mode);
    QFETCH(bool, fullText);
    QFETCH(QString, term);
    const Result r = run(args);
    glossary::Results expected;
    const glossary::Scanner scanner(m_data->filePath("wendik.jtn"), letters, capacity);
    // A nonzero mode wins: the category G row has mode 2 and calls categoryList(2, ...). Only with
    // mode 0 does fullText choose between the other two searches.
    mode           ? scanner.categoryList(mode, expected)
        : fullText ? scanner.fullTextSearch(term, expected)
                   : scanner.termSearch(term, expected);
    QStringList lines;
    for (const auto &e : expected.entries)
        lines << e.listLine;
    // Keeps the test from passing when both sides are empty.
    QVERIFY(!lines.isEmpty());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.lines, lines);
}

void tst_SuiteSearch::verses_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("rendering");
    QTest::addColumn<int>("display");
    QTest::addColumn<QString>("term");
    QTest::newRow("kana") << QStringList{"verses", "--rendering", "kana", "こころ"} << 1 << 1 << "こころ";
    // The expectation searches with KOKORO in capitals while the command gets kokoro, so the
    // command's result must equal the capitalised search. Display 4 sets how hits are shown, apart
    // from rendering 3, which is used to search.
    QTest::newRow("romaji shown in English")
        << QStringList{"verses", "--rendering", "romaji", "--display", "4", "kokoro"} << 3 << 4 << "KOKORO";
    QTest::newRow("range") << QStringList{"verses", "--range", "3", "5", "3", "9"} << 0 << 1 << "";
}

void tst_SuiteSearch::verses()
{
    QFETCH(QStringList, args);
    QFETCH(int, rendering);
    QFETCH(int, display);
    QFETCH(QString, term);
    verseindex::VRDBK1 m(m_data->folder());
    m.set_kanji_numerals();
    m.set_verse_serial();
    std::vector<int> hits;
    // Rendering 0 marks the range row: the expected hits are every serial from verse 3-5 through
    // 3-9 inclusive, as verse_serial numbers them.
    if (rendering)
        hits = verseindex::termSearch(m.folder(), verseindex::Rendering(rendering), term);
    else
        for (int s = m.verse_serial(3, 5); s <= m.verse_serial(3, 9); ++s)
            hits.push_back(s);
    const Result r = run(args);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.lines, verseindex::hitLines(m, hits, verseindex::Rendering(display)));
    // --count replaces the list with a single line holding the number of hits.
    QCOMPARE(run(QStringList{"--count"} + args).lines, QStringList{QString::number(hits.size())});
}

void tst_SuiteSearch::books_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("term");
    QTest::newRow("biography") << "biography"
                               << "旅立ち";
    QTest::newRow("anecdotes") << "anecdotes"
                               << "旅人";
    QTest::newRow("doctrine") << "doctrine"
                              << "感謝";
}

void tst_SuiteSearch::books()
{
    QFETCH(QString, command);
    QFETCH(QString, term);
    const Result r = run({command, term});
    QCOMPARE(r.status, 0);
    QStringList expected;
    // The command makes the book texts in memory, as the programs make their files.
    const auto text = [this](const char *source, const char *target, biography::GeneratedText::From from) {
        return biography::prepareGeneratedText({m_data->filePath(source), m_data->filePath(target), from}).text;
    };
    if (command == "anecdotes") {
        std::vector<biography::AnecdoteHit> hits;
        biography::anecdoteSearchText(text("Korvan.krv", "korvan.lmo", biography::GeneratedText::From::TextCopy), term,
                                      hits);
        for (const auto &h : hits)
            expected << h.title;
    } else {
        std::vector<biography::LineHit> hits;
        const bool doctrine = command == "doctrine";
        // Doctrine and biography both use line search, but they read different file pairs and
        // format each hit with their own list item and chapter table.
        biography::lineSearchText(doctrine
                                      ? text("Halvenn教典.ran", "rimdal.lmo", biography::GeneratedText::From::Records)
                                      : text("brelin2.ran", "brelin.lmo", biography::GeneratedText::From::Records),
                                  term, hits);
        for (const auto &h : hits)
            expected << (doctrine ? biography::doctrineListItem(h, biography::doctrineChapters(), true)
                                  : biography::biographyListItem(h, biography::biographyChapters()));
    }
    QCOMPARE(r.lines, expected);
    // The command line has no table to fill: more hits than the window's
    // list holds are all listed.
    const Result many = run({command, "の"});
    // Only the biography row checks the size; the other commands are still run with the same
    // common term.
    if (command == "biography") {
        QCOMPARE(many.status, 0);
        QVERIFY(many.lines.size() > biography::kHitCapacity);
    }
}

void tst_SuiteSearch::directions_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("status");
    // A term with hits exits with 0. One with none exits with 1, empty output and the fixed
    // message on stderr, checked below.
    QTest::newRow("frequent") << "普請" << 0;
    QTest::newRow("nothing") << "存在しない語句" << 1;
}

void tst_SuiteSearch::directions()
{
    QFETCH(QString, term);
    QFETCH(int, status);
    const Result r = run({"directions", term});
    QCOMPARE(r.status, status);
    std::vector<directions::Entry> hits;
    directions::searchCorpus(m_data->filePath("pellor.pel"), term, hits);
    QStringList expected;
    for (const auto &e : hits)
        expected << e.listLine();
    QCOMPARE(r.lines, expected);
    if (status == 1)
        QCOMPARE(r.error, QStringLiteral("該当するものがありません"));
}

// Each row must be refused with status 2 and a message: no command, an unknown command, a missing
// term, a category letter or display number the command rejects, or a range past the verse table.
void tst_SuiteSearch::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"poems", "x"};
    QTest::newRow("no term") << QStringList{"directions"};
    QTest::newRow("bad category") << QStringList{"glossary", "--category", "Z"};
    QTest::newRow("bad display") << QStringList{"verses", "--rendering", "kana", "--display", "7", "x"};
    QTest::newRow("range outside the table") << QStringList{"verses", "--range", "20", "1", "20", "2"};
}

void tst_SuiteSearch::usageErrors()
{
    QFETCH(QStringList, args);
    const Result r = run(args);
    QCOMPARE(r.status, 2);
    QVERIFY(!r.error.isEmpty());
}

void tst_SuiteSearch::programOptionsAnywhere()
{
    // --dir and --count before or after the command, as before.
    const Result before = run({"--count", "--dir", m_data->path(), "directions", "普請"});
    const Result after = run({"directions", "普請", "--dir", m_data->path(), "--count"});
    QCOMPARE(before.status, 0);
    QCOMPARE(after.status, 0);
    QCOMPARE(after.lines, before.lines);
    // The command line has no table to fill: more hits than a set holds
    // are all counted.
    QTemporaryDir large;
    QFile corpus(large.filePath("pellor.pel"));
    QVERIFY(corpus.open(QIODevice::WriteOnly));
    // Writes kMaxHitsPerSet + 10 records that all contain "record". The expected count is ten more
    // than one set can hold, which shows the command does not stop at that limit.
    for (int i = 0; i < directions::kMaxHitsPerSet + 10; ++i)
        corpus.write(QByteArray("record ") + QByteArray::number(i) + "\r\n\r\n/\r\n");
    corpus.close();
    const Result many = run({"directions", "record", "--count", "--dir", large.path()});
    QCOMPARE(many.status, 0);
    QCOMPARE(many.lines, QStringList{QString::number(directions::kMaxHitsPerSet + 10)});
    // --version needs no command and prints a line starting with the program name.
    const Result version = run({"--version"});
    QCOMPARE(version.status, 0);
    QVERIFY(version.lines.value(0).startsWith("suite-search "));
}

void tst_SuiteSearch::allTexts()
{
    // The lines, counts and JSON objects of "all" are the engine's hits.
    QStringList lines, counts;
    QList<QJsonObject> objects;
    // Rebuilds the expected output source by source in kAllSources order: one count line per
    // source, one tab-separated line per hit, and one JSON object per hit. Each object carries the
    // marked span and the program and arguments that open the place.
    for (crosssearch::Source source : crosssearch::kAllSources) {
        const auto result = crosssearch::searchSource(m_data->folder().readingOnly(), source, "光");
        const QString name = crosssearch::sourceName(source);
        counts << name + '\t' + QString::number(result.hits.size());
        for (const auto &hit : result.hits) {
            const auto context = crosssearch::contextOf(hit.text(), "光");
            lines << name + '\t' + hit.where + '\t' + context.text;
            objects << QJsonObject{{"source", crosssearch::sourceId(source)},
                                   {"name", name},
                                   {"where", hit.where},
                                   {"context", context.text},
                                   {"mark", QJsonArray{qint64(context.start), qint64(context.length)}},
                                   {"program", hit.place.program},
                                   {"arguments", QJsonArray::fromStringList(hit.place.arguments)}};
        }
    }
    // More than a hundred hits for 光 keeps the comparison from passing on a near-empty result.
    QVERIFY(lines.size() > 100);
    const Result plain = run({"all", "光"});
    QCOMPARE(plain.status, 0);
    QCOMPARE(plain.lines, lines);
    const Result counted = run({"all", "光", "--count"});
    QCOMPARE(counted.lines, counts);
    // Here the term follows --. Each output line is parsed and compared as a JSON object, so key
    // order and spacing in the printed text don't matter.
    const Result json = run({"--json", "all", "--", "光"});
    QCOMPARE(json.lines.size(), objects.size());
    for (qsizetype i = 0; i < objects.size(); ++i) {
        QCOMPARE(QJsonDocument::fromJson(json.lines[i].toUtf8()).object(), objects[i]);
    }
    const Result some = run({"all", "--source", "directions,glossary", "光", "--count"});
    // --source limits the search to the named sources; the expected lines are taken from the full
    // count list by each source's index in kAllSources.
    QCOMPARE(some.lines, (QStringList{counts[9], counts[7]}));
    // An unknown source name is a usage error, a term with no hits anywhere gives 1, and all
    // without a term gives 2.
    QCOMPARE(run({"all", "--source", "nowhere", "光"}).status, 2);
    QCOMPARE(run({"all", "どこにもない語"}).status, 1);
    QCOMPARE(run({"all"}).status, 2);
}

void tst_SuiteSearch::allTextsWithSourcesMissing()
{
    // A folder with only the glossary: its hits, and the missing files named
    // on stderr, not taken for a failure of the rest.
    QTemporaryDir only;
    // Copies only the glossary file, so the files of every other source are absent.
    QVERIFY(QFile::copy(m_data->filePath("wendik.jtn"), only.filePath("wendik.jtn")));
    const Result r = run({"all", "光", "--dir", only.path()});
    QCOMPARE(r.status, 0);
    QVERIFY(!r.lines.isEmpty());
    QVERIFY(r.error.contains("pellor.pel がありません"));
    QVERIFY(r.error.contains("KAISETSU.VDX がありません"));
    // The folder must still hold only the copied file, so the search created none of the missing
    // ones.
    QCOMPARE(QDir(only.path()).entryList(QDir::Files), QStringList{"wendik.jtn"});
}

void tst_SuiteSearch::termAfterDoubleDash()
{
    // A term that looks like an option is searched, not refused.
    QCOMPARE(run({"directions", "--", "--何か"}).status, 1);
    QCOMPARE(run({"glossary", "--", "--何か"}).status, 1);
    QCOMPARE(run({"verses", "--rendering", "kana", "--", "--x"}).status, 1);
    QCOMPARE(run({"directions", "--何か"}).status, 2);
}

void tst_SuiteSearch::missingDataIsAFailureAndNothingIsWritten_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("glossary") << QStringList{"glossary", "光"};
    QTest::newRow("verses") << QStringList{"verses", "--rendering", "kana", "こころ"};
    QTest::newRow("range") << QStringList{"verses", "--range", "1", "1", "1", "3"};
    QTest::newRow("directions") << QStringList{"directions", "普請"};
    QTest::newRow("biography") << QStringList{"biography", "旅"};
    QTest::newRow("anecdotes") << QStringList{"anecdotes", "旅"};
    QTest::newRow("doctrine") << QStringList{"doctrine", "感謝"};
}

void tst_SuiteSearch::missingDataIsAFailureAndNothingIsWritten()
{
    QFETCH(QStringList, args);
    QTemporaryDir empty;
    // Because --dir is in the arguments, run() does not add the demo folder, so each command sees
    // only the empty directory.
    const Result r = run(QStringList{"--dir", empty.path()} + args);
    QCOMPARE(r.status, 2);
    QVERIFY(!r.error.isEmpty());
    // The listing includes hidden entries, and the directory must still be empty: a failed search
    // may not leave any file behind.
    QCOMPARE(QDir(empty.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void tst_SuiteSearch::oversizedRecordFileIsUnreadable()
{
    QTemporaryDir dir;
    for (const char *name : {"VRDBK.vdx", "VRDBK2.vdx", "VRDBK3.vdx", "VRDBK4.vdx"})
        QVERIFY(QFile::copy(QDir(m_data->path()).filePath(name), dir.filePath(name)));
    QFile big(dir.filePath("VRDBK.vdx"));
    // 68 << 20 is 71,303,168 bytes, and the added part reads as zeros. The command must refuse the
    // file with status 2 and name it in its message.
    QVERIFY(big.resize(qint64(68) << 20)); // sparse: no disk used
    const Result r = run({"--dir", dir.path(), "verses", "--rendering", "kana", "こころ"});
    QCOMPARE(r.status, 2);
    QVERIFY2(r.error.contains("VRDBK.vdx"), qPrintable(r.error));
}

void tst_SuiteSearch::failedOutputIsAFailure()
{
    // /dev/full accepts opens but fails every write, so the test runs only where that device
    // exists.
    if (!QFile::exists("/dev/full"))
        QSKIP("no /dev/full here");
    QProcess p;
    p.setStandardOutputFile("/dev/full");
    // Runs the built program as a separate process, with SUITE_SEARCH_BINARY as its path, so that
    // its stdout can be bound to a file. A write failure must turn into exit status 2 even though
    // the search itself succeeds.
    p.start(QStringLiteral(SUITE_SEARCH_BINARY), {"--dir", m_data->path(), "glossary", "光"});
    QVERIFY(p.waitForFinished());
    QCOMPARE(p.exitCode(), 2);
}

QTEST_GUILESS_MAIN(tst_SuiteSearch)
#include "tst_suitesearch.moc"
