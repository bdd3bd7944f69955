// bench_suite DATA_DIR BUILD_DIR
// Measures the searches and start-ups of the suite on a data folder with a
// large directions corpus, next to ripgrep where it is installed, and writes
// the figures to standard output and to bench/results.md.

#include "biography/bookfiles.h"
#include "biography/booksearch.h"
#include "directions/corpus.h"
#include "glossary/glossaryscanner.h"
#include "verseindex/kanaindex.h"
#include "verseindex/termsearch.h"

#include "common/cp932.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

QStringList g_report;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double timeMs(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

double processMs(int runs, const QString &program, const QStringList &args, const QProcessEnvironment &env,
                 const QString &folder)
{
    return timeMs(runs, [&] {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(folder);
        p.start(program, args);
        p.waitForFinished(60000);
    });
}

void row(const QString &what, const QString &ours, const QString &other = QString(), const QString &ratio = QString())
{
    const QString line = QStringLiteral("| %1 | %2 | %3 | %4 |").arg(what, ours, other, ratio);
    g_report << line;
    QTextStream(stdout) << line << "\n";
}

QString ms(double v) { return QString::number(v, 'f', 1) + QStringLiteral(" ms"); }
QString ratio(double a, double b) { return b > 0 ? QString::number(a / b, 'f', 2) : QStringLiteral("-"); }

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--bare-window")) {
        QApplication app(argc, argv);
        QMainWindow w;
        w.showMaximized();
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        return app.exec();
    }
    if (argc < 3) {
        QTextStream(stderr) << "usage: bench_suite DATA_DIR BUILD_DIR\n";
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString data = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString build = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QDir::setCurrent(data);
    const QString rg = QStandardPaths::findExecutable(QStringLiteral("rg"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    g_report << QStringLiteral("# Benchmark figures") << QString()
             << QStringLiteral("%1, %2 cores, median of several runs.")
                    .arg(QDateTime::currentDateTime().toString(Qt::ISODate))
                    .arg(QThread::idealThreadCount())
             << QString() << QStringLiteral("| What | Ours | Reference | Ratio |") << QStringLiteral("|---|---|---|---|");

    QFile corpusFile(QStringLiteral("pellor.pel"));
    corpusFile.open(QIODevice::ReadOnly);
    const QByteArray corpus = corpusFile.readAll();
    const double mb = double(corpus.size()) / (1024 * 1024);
    const double decode = timeMs(5, [&] { (void)common::cp932::decode(corpus); });
    row(QStringLiteral("CP932 decoding of %1 MB").arg(mb, 0, 'f', 0), QString::number(mb / (decode / 1000), 'f', 0) + QStringLiteral(" MB/s"));

    const auto directionsRow = [&](const QString &label, const QString &term) {
        std::vector<directions::Entry> hits;
        const double ours = timeMs(5, [&] { directions::searchCorpusBytes(corpus, term, hits); });
        const double file = timeMs(5, [&] { directions::searchCorpus(QStringLiteral("pellor.pel"), term, hits); });
        const double other = rg.isEmpty() ? 0
            : processMs(5, rg, {QStringLiteral("-c"), QStringLiteral("-E"), QStringLiteral("shift_jis"), term,
                                QStringLiteral("pellor.pel")}, env, data);
        row(QStringLiteral("directions, %1 (%2 hits), file read included").arg(label).arg(hits.size()), ms(file),
            rg.isEmpty() ? QStringLiteral("rg not installed") : QStringLiteral("rg ") + ms(other), ratio(file, other));
        row(QStringLiteral("directions, %1, corpus in memory").arg(label), ms(ours));
    };
    directionsRow(QStringLiteral("rare term"), QStringLiteral("天暦十二年三月"));
    directionsRow(QStringLiteral("frequent term"), QStringLiteral("井戸の普請"));

    const auto glossaryRow = [&](const QString &label, bool fullText, const QString &term) {
        glossary::Results results;
        const glossary::Scanner scanner(QStringLiteral("wendik.jtn"), glossary::kAllCategories, glossary::kProgramCapacity);
        const double ours = timeMs(9, [&] {
            fullText ? scanner.fullTextSearch(term, results) : scanner.termSearch(term, results);
        });
        const double other = rg.isEmpty() ? 0
            : processMs(9, rg, {QStringLiteral("-c"), QStringLiteral("-E"), QStringLiteral("shift_jis"), term,
                                QStringLiteral("wendik.jtn")}, env, data);
        row(QStringLiteral("glossary %1 (%2 hits)").arg(label).arg(results.count()), ms(ours),
            rg.isEmpty() ? QStringLiteral("rg not installed") : QStringLiteral("rg ") + ms(other), ratio(ours, other));
    };
    glossaryRow(QStringLiteral("full-text search"), true, QStringLiteral("井戸"));
    glossaryRow(QStringLiteral("headword search"), false, QStringLiteral("光"));

    row(QStringLiteral("verse term search, kana, 1711 records"),
        ms(timeMs(9, [] { verseindex::termSearch(verseindex::Rendering::Kana, QStringLiteral("こころ")); })));
    {
        verseindex::VRDBK1 verses;
        verses.set_kanji_numerals();
        row(QStringLiteral("verse term search, kanji, with the list lines"), ms(timeMs(9, [&] {
                const auto hits = verseindex::termSearch(verseindex::Rendering::Kanji, QStringLiteral("心"));
                (void)verseindex::hitLines(verses, hits, verseindex::Rendering::Kana);
            })));
    }
    row(QStringLiteral("kana index list build"),
        ms(timeMs(9, [] { verseindex::kanaIndexLines(verseindex::Half::Upper); })));
    {
        const biography::GeneratedText book{QStringLiteral("brelin2.ran"), QStringLiteral("brelin.lmo"),
                                            biography::GeneratedText::From::Records};
        biography::writePrepared(book, biography::prepareGeneratedText(book));
    }
    {
        std::vector<biography::LineHit> hits;
        row(QStringLiteral("biography line search"),
            ms(timeMs(9, [&] { biography::lineSearch(QStringLiteral("brelin.lmo"), QStringLiteral("旅立ち"), hits); })));
    }

    QProcessEnvironment startEnv = env;
    startEnv.insert(QStringLiteral("SUITE_QUIT_AFTER_SHOW"), QStringLiteral("1"));
    startEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const double bare = processMs(7, QCoreApplication::applicationFilePath(), {QStringLiteral("--bare-window")}, startEnv, data);
    const QStringList programs = {"verseindex/wvrdbk62", "songnotes/tavlen1_2", "directions/pellor4_2",
                                  "biography/Lumo35", "doctrine/rimdal22", "glossaryapp/wendik30"};
    for (const QString &p : programs) {
        const double t = processMs(7, build + QStringLiteral("/src/") + p, {}, startEnv, data);
        row(QStringLiteral("start-up of %1 to its first window").arg(p.section('/', 1)), ms(t),
            QStringLiteral("bare Qt window ") + ms(bare), ratio(t, bare));
    }

    {
        // 101 result sets of 5237 hits each, as the directions window keeps them.
        std::vector<directions::Entry> hits;
        directions::searchCorpusBytes(corpus, QStringLiteral("伺い"), hits);
        if (hits.empty())
            directions::searchCorpusBytes(corpus, QStringLiteral("の"), hits);
        std::vector<directions::Entry> full;
        for (int i = 0; int(full.size()) < directions::kMaxHitsPerSet && !hits.empty(); ++i)
            full.push_back(hits[size_t(i) % hits.size()]);
        // The sets refer to their records in the corpus snapshot, as the window keeps them.
        std::vector<std::vector<directions::Entry>> sets;
        for (int s = 0; s < directions::kMaxSets; ++s)
            sets.push_back(full);
        row(QStringLiteral("peak memory, 101 result sets of 5237 hits"),
            QString::number(peakKilobytes() / 1024) + QStringLiteral(" MB"));
    }

    QFile results(QStringLiteral(BENCH_RESULTS));
    if (results.open(QIODevice::WriteOnly | QIODevice::Truncate))
        results.write((g_report.join(u'\n') + u'\n').toUtf8());
    return 0;
}
