/*
 * Checks the glossary scanner against small files written into a temporary directory: term search
 * over headwords and readings, full-text search over bodies, listing by category, and title
 * reading. Each `Scanner` is built from a file path, a set of category letters and a capacity, and
 * fills a `Results` value with entries, the term, and the category mode. Table-driven rows vary
 * the file lines or the search term and compare the returned `Outcome` and the headwords found.
 */
#include "glossary/glossaryscanner.h"

#include "support/fixtures.h"

#include <QTemporaryDir>
#include <QTest>

using namespace glossary;
using testsupport::entry;

// Registers `Outcome` as a metatype so it can serve as a `QTest` data column and be read with
// `QFETCH`.
Q_DECLARE_METATYPE(glossary::Outcome)

class tst_GlossaryScanner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void termSearch_data();
    void termSearch();
    void entryFormats();
    void relatedLines();
    void capacity_data();
    void capacity();
    void categoryList_data();
    void categoryList();
    void fullTextSearch_data();
    void fullTextSearch();
    void title_data();
    void title();

private:
    // Each call writes a new numbered file (g1, g2, ...), so rows and scanners never overwrite
    // each other's input; the directory lasts as long as the test object.
    QString write(const QStringList &lines);
    QTemporaryDir m_dir;
    int m_files = 0;
};

QString tst_GlossaryScanner::write(const QStringList &lines)
{
    const QString path = m_dir.filePath(QStringLiteral("g%1.jtn").arg(++m_files));
    testsupport::writeLines(path, lines);
    return path;
}

namespace {

// The title, an empty line, then one entry each for Y, G, D and H. A hand-written entry follows
// whose category line is "Y " with a trailing blank. After `*end` comes one more entry that must
// never be found.
QStringList sample()
{
    QStringList lines{"用語辞書", ""};
    lines += entry("Y", "AB", "CD", {"body text xyz"});
    lines += entry("G", "天光", "てんこう", {"光の説明"});
    lines += entry("D", "北野村", "きたの", {"地名"});
    lines += entry("H", "高瀬AB", "たかせ", {"人名"});
    lines += {"Y ", "隠れ語", "かくれ", "/"};
    lines += "*end";
    lines += entry("Y", "終わりの後", "あと");
    return lines;
}

// Takes the text before the first space of `listLine`, which is the headword in the "headword 《
// reading 》" format checked in `entryFormats`.
QStringList heads(const Results &r)
{
    QStringList out;
    for (const Entry &e : r.entries)
        out.append(e.listLine.section(u' ', 0, 0));
    return out;
}

} // namespace

void tst_GlossaryScanner::termSearch_data()
{
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("term");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QStringList>("found");

    const QStringList s = sample();
    // Headword and reading are matched as separate texts. "BC" finds nothing, but "B  C" with two
    // blanks bridges them, and a trailing blank matches only at the end of a headword ("AB " finds
    // both AB and 高瀬AB).
    QTest::newRow("end of headword") << s << kAllCategories << "B" << Outcome::Found << QStringList{"AB", "高瀬AB"};
    QTest::newRow("start of reading") << s << kAllCategories << "C" << Outcome::Found << QStringList{"AB"};
    QTest::newRow("across the join") << s << kAllCategories << "BC" << Outcome::NothingFound << QStringList{};
    QTest::newRow("across the join with the blanks")
        << s << kAllCategories << "B  C" << Outcome::Found << QStringList{"AB"};
    QTest::newRow("trailing blank finds headwords ending so")
        << s << kAllCategories << "AB " << Outcome::Found << QStringList{"AB", "高瀬AB"};
    QTest::newRow("body is not searched") << s << kAllCategories << "xyz" << Outcome::NothingFound << QStringList{};
    QTest::newRow("category line with a blank starts nothing")
        << s << kAllCategories << "隠れ" << Outcome::NothingFound << QStringList{};
    QTest::newRow("nothing after *end") << s << kAllCategories << "終わり" << Outcome::NothingFound << QStringList{};
    QTest::newRow("case matters") << s << kAllCategories << "ab" << Outcome::NothingFound << QStringList{};
    // The doctrine letter set leaves out G and D entries but still includes H.
    QTest::newRow("doctrine letters skip G")
        << s << kDoctrineCategories << "天光" << Outcome::NothingFound << QStringList{};
    QTest::newRow("doctrine letters skip D")
        << s << kDoctrineCategories << "北野" << Outcome::NothingFound << QStringList{};
    QTest::newRow("doctrine letters keep H")
        << s << kDoctrineCategories << "高瀬" << Outcome::Found << QStringList{"高瀬AB"};

    // These rows cover file endings: a missing `*end` is accepted, a file cut inside an entry is a
    // read failure, trailing empty lines are accepted, and an entry interrupted by `*end` is
    // dropped.
    QStringList noEnd{"辞書"};
    noEnd += entry("Y", "語", "ご");
    QTest::newRow("last entry without *end") << noEnd << kAllCategories << "語" << Outcome::Found << QStringList{"語"};
    QStringList cut{"辞書"};
    cut += {"Y", "語", "ご", "本文"};
    QTest::newRow("file ends inside an entry")
        << cut << kAllCategories << "語" << Outcome::ReadFailure << QStringList{};
    QStringList trailing = noEnd;
    trailing += {"", ""};
    // Empty lines after the last entry (editors add one) end the file normally.
    QTest::newRow("empty lines after the last entry")
        << trailing << kAllCategories << "語" << Outcome::Found << QStringList{"語"};
    QStringList dropped{"辞書"};
    dropped += entry("Y", "語一", "ご");
    dropped += {"Y", "語二", "ご", "*end"};
    QTest::newRow("entry cut by *end is dropped")
        << dropped << kAllCategories << "語" << Outcome::Found << QStringList{"語一"};
}

void tst_GlossaryScanner::termSearch()
{
    QFETCH(QStringList, file);
    QFETCH(QString, letters);
    QFETCH(QString, term);
    QFETCH(Outcome, outcome);
    QFETCH(QStringList, found);
    Results r;
    QCOMPARE(Scanner(write(file), letters, kWindowCapacity).termSearch(term, r), outcome);
    QCOMPARE(heads(r), found);
    // A term search always leaves `categoryMode` at 0, unlike `categoryList`.
    QCOMPARE(r.categoryMode, 0);
}

void tst_GlossaryScanner::entryFormats()
{
    QStringList file{"辞書"};
    file += entry("Y", "天光", "てんこう", {"一行目", "", "→北野村", "三行目"});
    Results r;
    QCOMPARE(Scanner(write(file), kAllCategories, kWindowCapacity).termSearch("天", r), Outcome::Found);
    QCOMPARE(r.entries.size(), size_t(1));
    QCOMPARE(r.entries[0].listLine, QStringLiteral("天光 《 てんこう 》"));
    // In the display text the "→" line is replaced by an empty line and moved into `related`. Here
    // that gives body 一行目, "", "", 三行目, each followed by CRLF.
    QCOMPARE(r.entries[0].displayText, QStringLiteral("【天光】 《 てんこう 》\r\n\r\n一行目\r\n\r\n\r\n三行目\r\n"));
    QCOMPARE(r.entries[0].related[0], QStringLiteral("→北野村"));
    QCOMPARE(r.entries[0].related[1], QString());
    QCOMPARE(r.searchTerm, QStringLiteral("天"));
}

void tst_GlossaryScanner::relatedLines()
{
    QStringList eleven, twelve;
    for (int i = 1; i <= 12; ++i) {
        (i <= 11 ? eleven : twelve).append(QStringLiteral("→語%1").arg(i));
    }
    QStringList file{"辞書"};
    file += entry("Y", "十一", "じゅういち", eleven);
    file += entry("Y", "十二", "じゅうに", eleven + twelve);
    file += entry("Y", "別", "べつ");
    const QString path = write(file);
    const Scanner scanner(path, kAllCategories, kWindowCapacity);
    Results r;
    QCOMPARE(scanner.termSearch("十一", r), Outcome::Found);
    // Eleven related lines fit, the last at index 10. A twelfth makes the search fail and leaves
    // `count()` at 0.
    QCOMPARE(r.entries[0].related[10], QStringLiteral("→語11"));
    QCOMPARE(scanner.termSearch("十二", r), Outcome::ReadFailure);
    QCOMPARE(r.count(), 0);
    // A search that does not find the entry passes over it unharmed.
    QCOMPARE(scanner.termSearch("別", r), Outcome::Found);
    // The full-text search reads every body.
    QCOMPARE(Scanner(path, kAllCategories, kProgramCapacity).fullTextSearch("別", r), Outcome::ReadFailure);
}

void tst_GlossaryScanner::capacity_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<Outcome>("outcome");
    // The window capacity holds 1001 entries. At 1002 the search reports `TooManyHits` with no
    // entries, while the program capacity still accepts that file.
    QTest::newRow("1001 fill the tables") << 1001 << Outcome::Found;
    QTest::newRow("1002 are too many") << 1002 << Outcome::TooManyHits;
}

void tst_GlossaryScanner::capacity()
{
    QFETCH(int, entries);
    QFETCH(Outcome, outcome);
    QStringList file{"辞書"};
    for (int i = 0; i < entries; ++i)
        file += entry("Y", QStringLiteral("語%1").arg(i), "ご");
    const QString path = write(file);
    Results r;
    QCOMPARE(Scanner(path, kAllCategories, kWindowCapacity).termSearch("語", r), outcome);
    QCOMPARE(r.count(), outcome == Outcome::Found ? entries : 0);
    QCOMPARE(Scanner(path, kAllCategories, kProgramCapacity).termSearch("語", r), Outcome::Found);
}

void tst_GlossaryScanner::categoryList_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("found");
    // Mode numbers map to letters as these rows show (1 Y, 2 G, 3 H, 4 P, 7 D). Mode 0 matches no
    // letter, and the "Y " entry is never listed under Y.
    QTest::newRow("Y") << 1 << QStringList{"AB"};
    QTest::newRow("G") << 2 << QStringList{"天光"};
    QTest::newRow("H") << 3 << QStringList{"高瀬AB"};
    QTest::newRow("P, none") << 4 << QStringList{};
    QTest::newRow("D") << 7 << QStringList{"北野村"};
    QTest::newRow("no letter") << 0 << QStringList{};
}

void tst_GlossaryScanner::categoryList()
{
    QFETCH(int, mode);
    QFETCH(QStringList, found);
    Results r;
    // Three stale entries are placed beforehand, so the exact `heads` comparison shows that
    // `categoryList` replaces them. An empty listing still returns `Found`.
    r.entries.resize(3);
    QCOMPARE(Scanner(write(sample()), kAllCategories, kWindowCapacity).categoryList(mode, r), Outcome::Found);
    QCOMPARE(heads(r), found);
    QCOMPARE(r.categoryMode, mode);
}

void tst_GlossaryScanner::fullTextSearch_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("body only") << "説明" << QStringList{"天光"};
    // Body lines are joined with nothing between them, so "行末行頭" spans two lines, and "光てん" spans
    // the headword and reading likewise. The "→北野村" line is excluded, so "北野" finds only 北野村.
    QTest::newRow("across two body lines") << "行末行頭" << QStringList{"天光"};
    QTest::newRow("across headword and reading") << "光てん" << QStringList{"天光"};
    QTest::newRow("related lines are not searched") << "北野" << QStringList{"北野村"};
    QTest::newRow("all letters start entries") << "地" << QStringList{"北野村"};
    QTest::newRow("an empty line after the last entry") << "天光" << QStringList{"天光"};
}

void tst_GlossaryScanner::fullTextSearch()
{
    QFETCH(QString, term);
    QFETCH(QStringList, found);
    QStringList file{"辞書"};
    file += entry("G", "天光", "てんこう", {"光の説明。行末", "行頭の文", "→北野村"});
    file += entry("D", "北野村", "きたのむら", {"地名"});
    // No "*end": the file ends with an empty line, as many editors leave it.
    if (QString::fromLatin1(QTest::currentDataTag()).startsWith("an empty line"))
        file += "";
    else
        file += "*end";
    Results r;
    QCOMPARE(Scanner(write(file), kAllCategories, kProgramCapacity).fullTextSearch(term, r), Outcome::Found);
    QCOMPARE(heads(r), found);
}

void tst_GlossaryScanner::title_data()
{
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("first line") << QStringList{"用語辞書", "辞書二"} << "用語辞書";
    QTest::newRow("after remarks") << QStringList{"注", "", "Halvenn教　辞書"} << "Halvenn教　辞書";
    QTest::newRow("none") << QStringList{"注"} << QString();
}

void tst_GlossaryScanner::title()
{
    QFETCH(QStringList, file);
    QFETCH(QString, title);
    // `readTitle` gives an empty optional for a file with no title, and `value_or` turns that into
    // the empty string in the "none" row.
    QCOMPARE(Scanner(write(file), kAllCategories, kWindowCapacity).readTitle().value_or(QString()), title);
}

QTEST_GUILESS_MAIN(tst_GlossaryScanner)
#include "tst_glossaryscanner.moc"
