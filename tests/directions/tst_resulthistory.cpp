#include "directions/resulthistory.h"

#include "common/cp932.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace directions;

// A sequence of steps on the history, written as words:
//   add        a search with hits (shown at once, as the window does)
//   show       the window shows the set at the position
//   back/fwd   ▲ / ▼ (each shows the set it reaches)
//   view       another view covers the sets (title, manual, one-page, editor...)
//   narrow     narrowing starts on the set shown
//   remove     the first hit of the set shown goes
class tst_ResultHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sequences_data();
    void sequences();
    void capacity();
    void removeKeepsAnEmptySet();
    void changedCorpusOverTheBudget();
};

namespace {
void run(ResultHistory &h, const QString &steps)
{
    int n = 0;
    for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
        if (step == "add") {
            ++n;
            h.add({QStringLiteral("語%1").arg(n), {{"a", "A"}, {"b", "B"}}});
            h.markShown();
        } else if (step == "show") {
            h.markShown();
        } else if (step == "back") {
            if (h.back())
                h.markShown();
        } else if (step == "fwd") {
            if (h.forward())
                h.markShown();
        } else if (step == "view") {
            h.leaveForView();
        } else if (step == "narrow") {
            h.startNarrowing();
        } else if (step == "remove") {
            QVERIFY(h.removeHit(0));
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
}
} // namespace

void tst_ResultHistory::sequences_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("shown");       // the set the commands act on; -1 none
    QTest::addColumn<bool>("canBack");    // ▲ enabled
    QTest::addColumn<bool>("canForward"); // ▼ enabled
    QTest::addColumn<bool>("narrowing");

    QTest::newRow("nothing yet") << "" << 0 << -1 << false << false << false;
    QTest::newRow("a view before any set") << "view" << 0 << -1 << false << false << false;
    QTest::newRow("one set") << "add" << 0 << 0 << false << false << false;
    QTest::newRow("three sets") << "add add add" << 2 << 2 << true << false << false;
    QTest::newRow("back twice") << "add add add back back" << 0 << 0 << false << true << false;
    QTest::newRow("back past the first") << "add add back back back" << 0 << 0 << false << true << false;
    QTest::newRow("back then forward") << "add add add back back fwd" << 1 << 1 << true << true << false;
    QTest::newRow("forward past the last") << "add add back fwd fwd" << 1 << 1 << true << false << false;
    // Another view: ▲ shows again the set shown before, however many views came between.
    QTest::newRow("view after the last set") << "add add add view" << 3 << 2 << true << false << false;
    QTest::newRow("view, back") << "add add add view back" << 2 << 2 << true << false << false;
    QTest::newRow("views in a row, back") << "add add add back view view view back" << 1 << 1 << true << true << false;
    // Commands in another view act on the set shown last, not on the one at the position.
    QTest::newRow("back to the first, view") << "add add add back back view" << 1 << 0 << true << false << false;
    QTest::newRow("one set, view") << "add view" << 1 << 0 << true << false << false;
    QTest::newRow("one set, view, back") << "add view back" << 0 << 0 << false << false << false;
    // Narrowing belongs to the set it was started on.
    QTest::newRow("narrowing") << "add add narrow" << 1 << 1 << true << false << true;
    QTest::newRow("narrowing, paging away") << "add add narrow back" << 0 << 0 << false << true << false;
    QTest::newRow("narrowing, view, back to it") << "add add narrow view back" << 1 << 1 << true << false << true;
    QTest::newRow("narrowing, a new set") << "add add narrow add" << 2 << 2 << true << false << false;
    QTest::newRow("narrowing, a hit removed") << "add add narrow remove" << 1 << 1 << true << false << false;
}

void tst_ResultHistory::sequences()
{
    QFETCH(QString, steps);
    QFETCH(int, position);
    QFETCH(int, shown);
    QFETCH(bool, canBack);
    QFETCH(bool, canForward);
    QFETCH(bool, narrowing);
    ResultHistory h;
    run(h, steps);
    QCOMPARE(h.position(), position);
    QCOMPARE(h.shown() ? int(h.shown() - &h.at(0)) : -1, shown);
    QCOMPARE(h.canGoBack(), canBack);
    QCOMPARE(h.canGoForward(), canForward);
    QCOMPARE(h.narrowing(), narrowing);
}

void tst_ResultHistory::capacity()
{
    ResultHistory h;
    for (int i = 0; i < kMaxSets; ++i)
        h.add({QString::number(i), {{"a", "A"}}});
    h.markShown();
    // Past the 101st set the oldest gives way, and paging still reaches
    // every set that is kept.
    for (int extra = 0; extra < 3; ++extra) {
        h.add({QStringLiteral("more %1").arg(extra), {{"a", "A"}}});
        h.markShown();
        QCOMPARE(h.count(), kMaxSets);
        QCOMPARE(h.shown()->term, QStringLiteral("more %1").arg(extra));
        QCOMPARE(h.at(0).term, QString::number(extra + 1));
    }
    int steps = 0;
    while (h.back())
        ++steps;
    h.markShown();
    QCOMPARE(steps, kMaxSets - 1);
    QCOMPARE(h.shown()->term, QStringLiteral("3"));
}

void tst_ResultHistory::removeKeepsAnEmptySet()
{
    ResultHistory h;
    h.add({"語", {{"a", "A"}}});
    h.markShown();
    QVERIFY(!h.removeHit(1));
    QVERIFY(h.removeHit(0));
    QCOMPARE(h.count(), 1);
    QVERIFY(h.shown()->hits.empty());
    QVERIFY(!h.removeHit(0));
}

void tst_ResultHistory::changedCorpusOverTheBudget()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pellor.pel");
    const auto write = [&](const QString &text, int second) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(common::cp932::encode(text));
        f.setFileTime(QDateTime::fromSecsSinceEpoch(1700000000 + second), QFileDevice::FileModificationTime);
    };
    QString corpus;
    for (int i = 0; i < 200; ++i)
        corpus += QStringLiteral("記録%1\r\n要旨%1\r\n本文%2\r\n/\r\n").arg(i).arg(i % 7 == 0 ? "井戸" : "畑");
    write(corpus, 0);
    // Less than the file: the sets keep only the records they found.
    const qint64 budget = QFile(path).size() - 1;
    ResultHistory h;
    std::vector<Entry> hits;
    QCOMPARE(h.search(path, QStringLiteral("井戸"), hits, budget), SearchResult::Found);
    const int found = int(hits.size());
    const QString list = hits[1].listLine();
    const QString body = hits[1].bodyText();
    h.add({QStringLiteral("井戸"), std::move(hits)});

    // The file changes under the sets.
    for (int round = 1; round < 5; ++round) {
        write(corpus + QStringLiteral("新しい記録%1\r\n\r\n井戸\r\n/\r\n").arg(round), round);
        std::vector<Entry> again;
        QCOMPARE(h.search(path, QStringLiteral("井戸"), again, budget), SearchResult::Found);
        QCOMPARE(int(again.size()), found + 1);
        h.add({QStringLiteral("井戸"), std::move(again)});
    }
    // A term in every record: its records and the sets' would not fit.
    std::vector<Entry> every;
    QCOMPARE(searchCorpus(path, QStringLiteral("記録"), every, budget), SearchResult::OverBudget);
    QVERIFY(every.empty());
    QCOMPARE(h.search(path, QStringLiteral("記録"), every, budget), SearchResult::Failed);
    // The first set shows what it showed.
    QCOMPARE(int(h.at(0).hits.size()), found);
    QCOMPARE(h.at(0).hits[1].listLine(), list);
    QCOMPARE(h.at(0).hits[1].bodyText(), body);
}

QTEST_GUILESS_MAIN(tst_ResultHistory)
#include "tst_resulthistory.moc"
