// bench_suite DATA_DIR BUILD_DIR
// Measures the searches and start-ups of the suite on a data folder with a
// large directions corpus, next to ripgrep where it is installed, and writes
// the figures to standard output and to bench/results.md.

#include "biography/bookfiles.h"
#include "biography/booksearch.h"
#include "crosssearch/crosssearch.h"
#include "directions/corpus.h"
#include "directions/pellor_main.h"
#include "glossary/glossaryscanner.h"
#include "verseindex/kanaindex.h"
#include "verseindex/termsearch.h"

#include "common/cp932.h"
#include "common/recordfile.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QAction>
#include <QProcess>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>

namespace {

// Runs the suite's benchmarks and collects every figure as a Markdown table row in g_report, which
// row also prints at once and main writes to the BENCH_RESULTS file at the end. The same binary is
// also its own measuring subject: main first checks for the child modes --bare-window,
// --first-search, --cross and --window, which the driver starts as separate processes through
// applicationFilePath and reads back as space-separated figures on standard output. Timings go
// through timeMs, the median of several runs, and processMs, which times whole child processes the
// same way.
QStringList g_report;

// Takes the vector by value, so sorting leaves the caller's times as they were; for an even count
// it returns the upper of the two middle values (four values give index 2), and 0 for none, so a
// measurement that never ran shows as 0 ms.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Times each call of work separately with a fresh timer, in nanoseconds turned into milliseconds,
// and returns the median, so a single slow run does not move the figure.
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

// Each run starts and waits for a new process, so the figure covers process start, library loading
// and exit as well as the work; the wait is capped at 60 s per run and the output is never read,
// only the elapsed time counts.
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

// Appends one four-column Markdown table row to g_report and prints it at once, so progress shows
// while the later, slower rows run; omitted columns stay as empty cells.
void row(const QString &what, const QString &ours, const QString &other = QString(), const QString &ratio = QString())
{
    const QString line = QStringLiteral("| %1 | %2 | %3 | %4 |").arg(what, ours, other, ratio);
    g_report << line;
    QTextStream(stdout) << line << "\n";
}

QString ms(double v)
{
    return QString::number(v, 'f', 1) + QStringLiteral(" ms");
}
// Our time over the reference's, to two places (35 ms against 175 ms gives 0.20); a reference of
// 0, which the rows use when rg is not installed or a figure is missing, prints as -.
QString ratio(double a, double b)
{
    return b > 0 ? QString::number(a / b, 'f', 2) : QStringLiteral("-");
}

// Bytes in use on the heap (freed memory that the process keeps does not count).
long heapKilobytes()
{
    // uordblks counts bytes in allocated arena chunks and hblkhd bytes in blocks glibc got with
    // mmap; large allocations go to the latter, so both are summed for a total.
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}

// The process's peak resident memory since it started. Not getrusage's
// maximum: that one carries over from the process that started this one.
long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // A line reads like "VmHWM:   20480 kB": after the six-character label and trimming, the
        // first space-separated token is the figure in kilobytes, here 20480; a missing line or an
        // unreadable file gives 0.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Child modes are checked before the driver's argument check and each returns on its own;
    // startsWith lets this one branch serve both --bare-window and --bare-window-text.
    if (argc > 1 && QString::fromLocal8Bit(argv[1]).startsWith(QLatin1String("--bare-window"))) {
        // A window with nothing in it, and one with a line of Japanese text:
        // the second loads the font database and a Japanese font, as every
        // program's first window does.
        QApplication app(argc, argv);
        QMainWindow w;
        if (QString::fromLocal8Bit(argv[1]) == QLatin1String("--bare-window-text")) {
            auto *label = new QLabel(QStringLiteral("日本語の窓"), &w);
            label->setFont(QFont(QStringLiteral("IPAGothic"), 12));
            label->adjustSize();
        }
        w.showMaximized();
        // The quit is queued for the event loop's first turn, so the process ends right after
        // showing the window and processMs times start-up to a shown window; the driver runs this
        // with the offscreen platform from startEnv.
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        return app.exec();
    }
    // Takes the corpus path in argv[2] and the term in argv[3], and prints milliseconds, peak MB
    // and hit count in that order; the driver reads the first two.
    if (argc > 3 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--first-search")) {
        // One first search in a process of its own: its time and the peak memory.
        QCoreApplication app(argc, argv);
        std::vector<directions::Entry> hits;
        QElapsedTimer t;
        t.start();
        directions::searchCorpus(QString::fromLocal8Bit(argv[2]), QString::fromUtf8(argv[3]), hits);
        QTextStream(stdout) << double(t.nsecsElapsed()) / 1e6 << ' ' << peakKilobytes() / 1024 << ' ' << hits.size()
                            << '\n';
        return 0;
    }
    if (argc > 3 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--cross")) {
        // The all-texts search in a process of its own, its sources side by
        // side as the window runs them: the whole time, the time to the first
        // source done, and the time the directions were done.
        QCoreApplication app(argc, argv);
        const common::DataFolder folder = common::DataFolder(QString::fromLocal8Bit(argv[2])).readingOnly();
        const QString term = crosssearch::searchTerm(QString::fromUtf8(argv[3]));
        QElapsedTimer t;
        t.start();
        std::mutex lock;
        // first starts at -1 as a not-yet marker for the earliest finished source; directionsDone
        // stays 0 if no Directions source finishes.
        double first = -1, directionsDone = 0;
        int hits = 0;
        QThreadPool pool;
        for (crosssearch::Source source : crosssearch::kAllSources) {
            // source is captured by value because the loop variable changes; everything else is
            // captured by reference, which needs waitForDone below to return only after every task
            // has run.
            pool.start([&, source] {
                const auto result = crosssearch::searchSource(folder, source, term);
                const double at = double(t.nsecsElapsed()) / 1e6;
                // The lock guards first, directionsDone and hits, which tasks on different pool
                // threads update; the timestamp is taken before the lock, so time spent waiting
                // for it is not counted.
                const std::lock_guard<std::mutex> guard(lock);
                if (first < 0)
                    first = at;
                if (source == crosssearch::Source::Directions)
                    directionsDone = at;
                hits += int(result.hits.size());
            });
        }
        pool.waitForDone();
        // Four figures in this order, which crossRuns in the driver requires exactly: total ms,
        // first source ms, directions ms, total hits.
        QTextStream(stdout) << double(t.nsecsElapsed()) / 1e6 << ' ' << first << ' ' << directionsDone << ' ' << hits
                            << '\n';
        return 0;
    }
    // Needs the data folder and two terms; prints five figures, and the driver keeps a run only
    // when all five are there.
    if (argc > 4 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--window")) {
        // The directions window itself, offscreen: a first search to a painted
        // list, a second search, then ▲/▼ between the two sets.
        QApplication app(argc, argv);
        directions::pellor_main window{common::DataFolder(QString::fromLocal8Bit(argv[2]))};
        window.show();
        QCoreApplication::processEvents();
        // The controls are looked up by object name, and the code below requires each of them to
        // exist.
        auto *box = window.findChild<QLineEdit *>(QStringLiteral("Text3"));
        auto *list = window.findChild<QAbstractItemView *>(QStringLiteral("List1"));
        // processEvents lets the queued work of a search reach the list, and repaint paints at
        // once, so a timing includes a painted screen.
        const auto settle = [&] {
            QCoreApplication::processEvents();
            window.repaint();
        };
        const auto search = [&](const char *term) {
            QElapsedTimer t;
            t.start();
            box->setText(QString::fromUtf8(term));
            // Emits the box's returnPressed signal as pressing Enter does, without making a key
            // event.
            QMetaObject::invokeMethod(box, "returnPressed");
            settle();
            return double(t.nsecsElapsed()) / 1e6;
        };
        // The START1 action is triggered and its events settled before the first timed search, so
        // its work stays out of that figure.
        window.findChild<QAction *>(QStringLiteral("START1"))->trigger();
        settle();
        const double first = search(argv[3]);
        const int firstRows = list->model()->rowCount();
        const double second = search(argv[4]);
        const int secondRows = list->model()->rowCount();
        auto *back = window.findChild<QAction *>(QStringLiteral("modoru"));
        auto *forth = window.findChild<QAction *>(QStringLiteral("susumu"));
        // Each of ten runs triggers modoru when it is enabled and susumu otherwise, then settles;
        // the median of these is the paging figure.
        const double paging = timeMs(10, [&] {
            (back->isEnabled() ? back : forth)->trigger();
            settle();
        });
        QTextStream(stdout) << first << ' ' << firstRows << ' ' << second << ' ' << secondRows << ' ' << paging << '\n';
        return 0;
    }
    // Without a child mode the driver needs DATA_DIR and BUILD_DIR; exit code 2 marks a usage
    // error.
    if (argc < 3) {
        QTextStream(stderr) << "usage: bench_suite DATA_DIR BUILD_DIR\n";
        return 2;
    }
    QCoreApplication app(argc, argv);
    // Both paths are made absolute before the current directory changes, so they stay valid
    // afterwards.
    const QString data = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString build = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    // The book files below are named relative to the data folder.
    QDir::setCurrent(data);
    const common::DataFolder folder(data);
    // An empty rg means ripgrep is not on PATH; every reference column then reads rg not installed
    // or -, and ratio prints -.
    const QString rg = QStandardPaths::findExecutable(QStringLiteral("rg"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    // The report header: a title, the time and core count, then the table's header and separator
    // rows, which every row call follows.
    g_report << QStringLiteral("# Benchmark figures") << QString()
             << QStringLiteral("%1, %2 cores, median of several runs.")
                    .arg(QDateTime::currentDateTime().toString(Qt::ISODate))
                    .arg(QThread::idealThreadCount())
             << QString() << QStringLiteral("| What | Ours | Reference | Ratio |")
             << QStringLiteral("|---|---|---|---|");

    // Read whole into memory once, relative to the data folder, so the decoding rows time only
    // decoding and not the disk.
    QFile corpusFile(QStringLiteral("pellor.pel"));
    corpusFile.open(QIODevice::ReadOnly);
    const QByteArray corpus = corpusFile.readAll();
    // MB here means MiB; the rate is MB over seconds, so 64 MB decoded in 80 ms gives 64 / 0.08 =
    // 800 MB/s.
    const double mb = double(corpus.size()) / (1024 * 1024);
    const double decode = timeMs(5, [&] { (void)common::cp932::decode(corpus); });
    row(QStringLiteral("CP932 decoding of %1 MB in one piece").arg(mb, 0, 'f', 0),
        QString::number(mb / (decode / 1000), 'f', 0) + QStringLiteral(" MB/s"));
    // The programs decode a line, a record or a view at a time; one string of
    // 128 MB mostly measures the page faults of its allocation.
    const double pieces = timeMs(5, [&] {
        // Steps of 1 MiB; the last slice takes only what is left, so a 2.5 MB corpus is decoded as
        // pieces of 1, 1 and 0.5 MB.
        for (qsizetype at = 0; at < corpus.size(); at += 1 << 20)
            (void)common::cp932::decode(
                QByteArrayView(corpus).sliced(at, std::min<qsizetype>(1 << 20, corpus.size() - at)));
    });
    row(QStringLiteral("CP932 decoding of %1 MB in pieces of 1 MB").arg(mb, 0, 'f', 0),
        QString::number(mb / (pieces / 1000), 'f', 0) + QStringLiteral(" MB/s"));

    const QString searchTool = build + QStringLiteral("/tools/suite-search");
    // Three rows per term: the whole suite-search process against rg's Shift_JIS transcoding
    // search, the same process against rg's raw byte search, and the in-process searchCorpus
    // against the transcoding search.
    const auto directionsRow = [&](const QString &label, const QString &term) {
        std::vector<directions::Entry> hits;
        // Every search reads the file: in the process that searches, and as
        // a whole process from its start (suite-search --count).
        const double search = timeMs(5, [&] { directions::searchCorpus(QStringLiteral("pellor.pel"), term, hits); });
        const double whole
            = processMs(5, searchTool, {QStringLiteral("--count"), QStringLiteral("directions"), term}, env, data);
        const double other = rg.isEmpty() ? 0
                                          : processMs(5, rg,
                                                      {QStringLiteral("-c"), QStringLiteral("-E"),
                                                       QStringLiteral("shift_jis"), term, QStringLiteral("pellor.pel")},
                                                      env, data);
        // For the raw search, the term's CP932 bytes are written as \x escapes of two hex digits
        // each, so bytes ab 12 become \xab\x12; with -a and --no-unicode rg matches those exact
        // bytes in a file it would otherwise treat as binary.
        const QString raw = QString::fromLatin1(common::cp932::encode(term).toHex());
        QString pattern;
        for (int i = 0; i < raw.size(); i += 2)
            pattern += QStringLiteral("\\x") + raw.mid(i, 2);
        const double bytes = rg.isEmpty()
            ? 0
            : processMs(5, rg,
                        {QStringLiteral("-c"), QStringLiteral("-a"), QStringLiteral("--no-unicode"), pattern,
                         QStringLiteral("pellor.pel")},
                        env, data);
        const QString reference
            = rg.isEmpty() ? QStringLiteral("rg not installed") : QStringLiteral("rg -E shift_jis ") + ms(other);
        // The hit count shown is whatever hits holds after the last timed search.
        row(QStringLiteral("directions, %1 (%2 hits), whole process (suite-search --count)")
                .arg(label)
                .arg(hits.size()),
            ms(whole), reference, ratio(whole, other));
        row(QStringLiteral("directions, %1, whole process against a raw byte search").arg(label), ms(whole),
            rg.isEmpty() ? QStringLiteral("-") : QStringLiteral("rg -a bytes ") + ms(bytes), ratio(whole, bytes));
        row(QStringLiteral("directions, %1, the search in a running program").arg(label), ms(search), reference,
            ratio(search, other));
    };
    // Two terms, labelled rare and frequent, show how the number of hits affects each of the three
    // timings.
    directionsRow(QStringLiteral("rare term"), QStringLiteral("天暦十二年三月"));
    directionsRow(QStringLiteral("frequent term"), QStringLiteral("井戸の普請"));

    {
        // One record of 1.2 MB whose every candidate falls off the
        // characters: the search must stay linear in the record's length.
        QByteArray longRecord = "f\r\ns\r\n";
        const QByteArray piece = common::cp932::encode(QStringLiteral("ャA"));
        // The body between the framing lines, all with CRLF ends, is the encoded piece repeated
        // until the record reaches 1200 KiB.
        while (longRecord.size() < 1200 * 1024)
            longRecord += piece;
        longRecord += "\r\n/\r\n";
        // This temporary folder shadows the outer folder and is removed when the block ends; the
        // file in it exists only for rg, since our search runs on the bytes already in memory.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("long.pel"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(longRecord);
        f.close();
        std::vector<directions::Entry> hits;
        const double ours = timeMs(5, [&] { directions::searchCorpusBytes(longRecord, QStringLiteral("ア"), hits); });
        const double other = rg.isEmpty() ? 0
                                          : processMs(5, rg,
                                                      {QStringLiteral("-c"), QStringLiteral("-E"),
                                                       QStringLiteral("shift_jis"), QStringLiteral("ア"), path},
                                                      env, folder.path());
        row(QStringLiteral("directions, one record of 1.2 MB of ャA, term ア (%1 hits)").arg(hits.size()), ms(ours),
            rg.isEmpty() ? QStringLiteral("rg not installed") : QStringLiteral("rg -E shift_jis ") + ms(other),
            ratio(ours, other));
    }

    // Larger corpora (bench/run makes them): time should grow with the size,
    // peak memory stay near the corpus size.
    for (const QString &folder : qEnvironmentVariable("BENCH_LARGE_DATA").split(u':', Qt::SkipEmptyParts)) {
        // BENCH_LARGE_DATA lists folders separated by colons, empty entries skipped; each folder
        // is expected to hold its own pellor.pel.
        const QString corpusPath = QDir(folder).filePath(QStringLiteral("pellor.pel"));
        const double size = double(QFileInfo(corpusPath).size()) / (1024 * 1024);
        // The file read once first, so the rows measure the search and not
        // the disk; then the median of three processes.
        {
            QFile warm(corpusPath);
            if (warm.open(QIODevice::ReadOnly)) {
                // Reads 16 MiB at a time until a read returns nothing, only to bring the file into
                // the page cache.
                while (!warm.read(1 << 24).isEmpty()) {
                }
            }
        }
        std::vector<double> times;
        QStringList figures;
        for (int run = 0; run < 3; ++run) {
            QProcess p;
            // Each run is a fresh --first-search process, so its peak memory is that one search's
            // alone; each is allowed up to ten minutes.
            p.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--first-search"), corpusPath, QStringLiteral("天暦十二年三月")});
            p.waitForFinished(600000);
            // figures keeps the last run's output, which the memory row reports; a run printing
            // fewer than two figures adds no time.
            figures = QString::fromUtf8(p.readAllStandardOutput()).split(u' ');
            if (figures.size() >= 2)
                times.push_back(figures[0].toDouble());
        }
        // A folder where no run printed its figures gets no rows.
        if (times.empty())
            continue;
        const double time = median(times);
        // Per 64 MB scales the time to the main corpus size: 450 ms on 1024 MB gives 450 / 1024 ×
        // 64 = 28.1 ms.
        row(QStringLiteral("directions, first search of a %1 MB corpus").arg(size, 0, 'f', 0),
            ms(time) + QStringLiteral(", %1 ms per 64 MB").arg(time / size * 64, 0, 'f', 1));
        // The ratio compares peak MB with corpus MB, so 21 MB for a 256 MB corpus gives 0.08.
        row(QStringLiteral("peak memory of that search"), figures[1] + QStringLiteral(" MB"),
            QStringLiteral("corpus %1 MB").arg(size, 0, 'f', 0), ratio(figures[1].toDouble(), size));
    }

    const auto glossaryRow = [&](const QString &label, bool fullText, const QString &term) {
        glossary::Results results;
        // The scanner is built once, outside the timed work, so only the search is timed; the
        // results count after the last run is the hit count shown.
        const glossary::Scanner scanner(QStringLiteral("wendik.jtn"), glossary::kAllCategories,
                                        glossary::kProgramCapacity);
        const double ours
            = timeMs(9, [&] { fullText ? scanner.fullTextSearch(term, results) : scanner.termSearch(term, results); });
        const double other = rg.isEmpty() ? 0
                                          : processMs(9, rg,
                                                      {QStringLiteral("-c"), QStringLiteral("-E"),
                                                       QStringLiteral("shift_jis"), term, QStringLiteral("wendik.jtn")},
                                                      env, data);
        row(QStringLiteral("glossary %1 (%2 hits)").arg(label).arg(results.count()), ms(ours),
            rg.isEmpty() ? QStringLiteral("rg not installed") : QStringLiteral("rg ") + ms(other), ratio(ours, other));
    };
    glossaryRow(QStringLiteral("full-text search"), true, QStringLiteral("井戸"));
    glossaryRow(QStringLiteral("headword search"), false, QStringLiteral("光"));

    // Rows with no reference column: only our own time, the median of nine runs.
    row(QStringLiteral("verse term search, kana, 1711 records"),
        ms(timeMs(9, [&] { verseindex::termSearch(folder, verseindex::Rendering::Kana, QStringLiteral("こころ")); })));
    {
        // verses is set up once outside the timing, with set_kanji_numerals called before hitLines
        // uses it.
        verseindex::VRDBK1 verses(folder);
        verses.set_kanji_numerals();
        row(QStringLiteral("verse term search, kanji, with the list lines"), ms(timeMs(9, [&] {
                const auto hits = verseindex::termSearch(folder, verseindex::Rendering::Kanji, QStringLiteral("心"));
                (void)verseindex::hitLines(verses, hits, verseindex::Rendering::Kana);
            })));
    }
    row(QStringLiteral("kana index list build"),
        ms(timeMs(9, [&] { verseindex::kanaIndexLines(folder, verseindex::Half::Upper); })));
    {
        const biography::GeneratedText book{QStringLiteral("brelin2.ran"), QStringLiteral("brelin.lmo"),
                                            biography::GeneratedText::From::Records};
        // Run once and untimed, before the line search; the book names brelin2.ran and brelin.lmo,
        // and lineSearch below reads brelin.lmo.
        biography::writePrepared(book, biography::prepareGeneratedText(book));
    }
    {
        std::vector<biography::LineHit> hits;
        row(QStringLiteral("biography line search"), ms(timeMs(9, [&] {
                biography::lineSearch(QStringLiteral("brelin.lmo"), QStringLiteral("旅立ち"), hits);
            })));
    }

    // startEnv adds SUITE_QUIT_AFTER_SHOW and the offscreen platform to every start-up run, the
    // suite's programs and this binary's bare windows alike, so all start-ups share the same
    // settings.
    QProcessEnvironment startEnv = env;
    startEnv.insert(QStringLiteral("SUITE_QUIT_AFTER_SHOW"), QStringLiteral("1"));
    startEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Two references made by this binary: an empty window, and one with a Japanese label that
    // needs a Japanese font loaded.
    const double bare
        = processMs(7, QCoreApplication::applicationFilePath(), {QStringLiteral("--bare-window")}, startEnv, data);
    const double bareText
        = processMs(7, QCoreApplication::applicationFilePath(), {QStringLiteral("--bare-window-text")}, startEnv, data);
    const QStringList programs = {"verseindex/wvrdbk62", "songnotes/tavlen1_2", "directions/pellor4_2",
                                  "biography/Lumo35",    "doctrine/rimdal22",   "glossaryapp/wendik30"};
    for (const QString &p : programs) {
        // Each program is started without arguments from BUILD_DIR/src, in the data folder;
        // section('/', 1) keeps the part after the slash for the label, such as wvrdbk62.
        const double t = processMs(7, build + QStringLiteral("/src/") + p, {}, startEnv, data);
        row(QStringLiteral("start-up of %1 to its first window").arg(p.section('/', 1)), ms(t),
            QStringLiteral("bare Qt window ") + ms(bare), ratio(t, bare));
        row(QStringLiteral("start-up of %1, against a window with Japanese text").arg(p.section('/', 1)), ms(t),
            QStringLiteral("window with a label ") + ms(bareText), ratio(t, bareText));
    }

    {
        // The all-texts search, each run a fresh process (the first search of
        // the corpus included), against the directions search alone.
        const auto crossRuns = [&](const QString &folder, const QString &term) {
            // Four columns, one per figure the --cross child prints; a run whose output does not
            // split into exactly four parts is dropped whole, and a column left empty has median
            // 0.
            std::vector<std::vector<double>> columns(4);
            for (int i = 0; i < 5; ++i) {
                QProcess p;
                p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--cross"), folder, term});
                p.waitForFinished(120000);
                const QStringList f = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(u' ');
                for (int c = 0; c < 4 && f.size() == 4; ++c)
                    columns[size_t(c)].push_back(f[c].toDouble());
            }
            std::vector<double> medians;
            for (auto &c : columns)
                medians.push_back(median(c));
            return medians;
        };
        const QString term = QStringLiteral("井戸");
        // The same term on the full data folder, whose medians are total, first source, directions
        // and hits in that order.
        const auto cross = crossRuns(data, term);
        std::vector<double> alone;
        for (int i = 0; i < 5; ++i) {
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--first-search"), QDir(data).filePath(QStringLiteral("pellor.pel")), term});
            p.waitForFinished(120000);
            // alone takes only the first figure of each --first-search run, the directions search
            // by itself; an empty output counts as 0.
            alone.push_back(QString::fromUtf8(p.readAllStandardOutput()).split(u' ').value(0).toDouble());
        }
        // cross[3] is the median of the hit totals, passed to arg as a double.
        row(QStringLiteral("all texts (%1 hits), 64 MB corpus, first search in a fresh process").arg(cross[3]),
            ms(cross[0]), QStringLiteral("directions alone ") + ms(median(alone)), ratio(cross[0], median(alone)));
        row(QStringLiteral("all texts: first source done, directions done"),
            ms(cross[1]) + QStringLiteral(", ") + ms(cross[2]));
        QTemporaryDir demo;
        QProcess make;
        // make-demo-data fills a temporary folder, removed at the end of the block, for a second
        // and smaller measurement against a 100 ms target.
        make.start(build + QStringLiteral("/tools/make-demo-data"), {demo.path()});
        make.waitForFinished(120000);
        const auto small = crossRuns(demo.path(), term);
        row(QStringLiteral("all texts (%1 hits), demo folder (4 MB corpus)").arg(small[3]), ms(small[0]),
            QStringLiteral("target 100 ms"), ratio(small[0], 100));
    }

    {
        // The directions window itself (offscreen, in a process of its own):
        // a first search to a painted list against the whole command-line
        // search, a later search, and ▲/▼ between two sets.
        const QString first = QStringLiteral("村は");
        const QString second = QStringLiteral("米は");
        // Only runs that printed exactly five figures are kept, so every index below exists in
        // each run.
        std::vector<QStringList> runs;
        for (int i = 0; i < 5; ++i) {
            QProcess p;
            p.setProcessEnvironment(startEnv);
            p.setWorkingDirectory(data);
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--window"), data, first, second});
            p.waitForFinished(120000);
            const QStringList figures = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(u' ');
            if (figures.size() == 5)
                runs.push_back(figures);
        }
        if (!runs.empty()) {
            // figure(i) is the median of the i-th figure over the kept runs: 0 is the first
            // search, 2 the later one, 4 paging; 1 and 3 are row counts, which the labels take
            // from the first kept run.
            const auto figure = [&](int i) {
                std::vector<double> v;
                for (const QStringList &r : runs)
                    v.push_back(r[i].toDouble());
                return median(v);
            };
            // The reference is the whole command-line count of the same first term, in a process
            // of its own.
            const double tool
                = processMs(5, searchTool, {QStringLiteral("--count"), QStringLiteral("directions"), first}, env, data);
            row(QStringLiteral("window: first search to a shown list (%1 hits)").arg(runs[0][1]), ms(figure(0)),
                QStringLiteral("suite-search --count ") + ms(tool), ratio(figure(0), tool));
            row(QStringLiteral("window: a later search to a shown list (%1 hits)").arg(runs[0][3]), ms(figure(2)));
            // A paging median of 15 ms against the 30 ms target gives 0.50.
            row(QStringLiteral("window: ▲/▼ between sets of %1 and %2 hits").arg(runs[0][1], runs[0][3]), ms(figure(4)),
                QStringLiteral("target 30 ms"), ratio(figure(4), 30));
        }
    }

    {
        // 101 result sets, each from a search of its own, as the directions
        // window keeps them: each holds copies of its own records.
        const long before = heapKilobytes();
        // kMaxSets vectors, each filled by its own search of the same term; the heap difference
        // from before counts what they still hold, not memory the process keeps but has freed.
        std::vector<std::vector<directions::Entry>> sets(directions::kMaxSets);
        for (auto &set : sets)
            directions::searchCorpus(QStringLiteral("pellor.pel"), QStringLiteral("井戸の普請"), set);
        row(QStringLiteral("memory of 101 result sets of %1 hits, each from its own search").arg(sets[0].size()),
            QString::number((heapKilobytes() - before) / 1024) + QStringLiteral(" MB"));
        // peakKilobytes here is this driver's own high-water mark since it started, so it includes
        // everything the earlier rows used as well.
        row(QStringLiteral("peak memory, those 101 result sets"),
            QString::number(peakKilobytes() / 1024) + QStringLiteral(" MB"));
    }

    // Runs only when BENCH_FUZZ_RECORDS names a fuzzer executable; the flags passed below are
    // libFuzzer's.
    if (const QString fuzzer = qEnvironmentVariable("BENCH_FUZZ_RECORDS"); !fuzzer.isEmpty()) {
        // The record fuzzer for 20 s from seeds of real records (fuzz/run's setting).
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("corpus"));
        QDir(dir.path()).mkpath(QStringLiteral("seeds"));
        // Seeds are the first 3000 bytes of VRDBK.vdx and the first 800 of PAGE.vdx, each written
        // only if both its files open.
        for (const auto &[name, bytes] : {std::pair{"verses", 3000}, std::pair{"pages", 800}}) {
            QFile in(QDir(data).filePath(QLatin1String(name) == QLatin1String("verses") ? QStringLiteral("VRDBK.vdx")
                                                                                        : QStringLiteral("PAGE.vdx")));
            QFile out(dir.filePath(QStringLiteral("seeds/") + QLatin1String(name)));
            if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
                out.write(in.read(bytes));
        }
        QProcess p;
        // Merged so the final statistics are found whichever channel the fuzzer prints them on.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(fuzzer,
                {QStringLiteral("-max_total_time=20"), QStringLiteral("-max_len=4096"),
                 QStringLiteral("-print_final_stats=1"), dir.filePath(QStringLiteral("corpus")),
                 dir.filePath(QStringLiteral("seeds"))});
        // Waits up to 120 s for a run limited to 20 s.
        p.waitForFinished(120000);
        const QString out = QString::fromLocal8Bit(p.readAll());
        const qsizetype at = out.indexOf(QLatin1String("stat::average_exec_per_sec:"));
        const QString rate = at < 0 ? QStringLiteral("-") : out.mid(at + 27).section(u'\n', 0, 0).trimmed();
        row(QStringLiteral("fuzz_records, address and undefined-behaviour sanitizers, one core"),
            rate + QStringLiteral(" inputs/s"), QStringLiteral("target 1000 inputs/s"), ratio(rate.toDouble(), 1000));
    }

    // Notes follow the table; they are text written alongside the figures, not computed from them.
    g_report
        << QString() << QStringLiteral("## Where the figures stand")
        << QString() << QStringLiteral("- Directions search: every search reads the file in pieces of 1 MB into buffers used again and again, read ahead on a second thread, and joins and searches each piece's records while they are still in the processor's cache; the hits keep copies of their own records, so a result set shows what it showed whatever later happens to the file, and nothing holds the whole corpus. Candidates are found by the term's first and last bytes, sixteen places at a time. Against ripgrep's transcoding search a whole process is now about 0.2 (it was 0.41 to 0.49; target 0.25: met). Against ripgrep's raw byte search, which maps the file and needs no joining, it is 2.4 to 3.9 times depending on the run (it was 6.3; target 2.5: met in some runs, not reliably). Of about 35 ms, some 4 ms are the process start (Qt's libraries), the reading (10 ms, the kernel's copy) runs beside the rest, and most of what is left is joining the corpus's million lines: a few nanoseconds a line, which wider vector code does not shorten (32-byte steps measured no faster than 16), nor did joining the two halves of each piece on two threads on this two-core machine. Searching the raw lines and joining only where a term could cross a line end would be the next step. Mapping the file is still not used: a corpus shortened in place by another program under a mapping ends the process with SIGBUS. A search of an unchanged file is no longer faster the second time (it was 0.06 of ripgrep with the whole prepared text kept; it is now what a first search is), the price of not keeping a second copy of the corpus.") << QStringLiteral("- A record whose every candidate match falls off the characters (1.2 MB of \"ャA\", term \"ア\") is searched in a few milliseconds: the character walk resumes from the last boundary it found and starts again at each line, so a search is linear in the record's length (over 30 s before).") << QStringLiteral("- The directions window: its hit list lays its rows out without measuring each (one line a row in one font; the widest row still sets how far the list scrolls sideways) and takes a set at once, so ▲/▼ between two sets of about 4,000 hits costs about what is on screen: under the 30 ms target, against 0.6 to 1.3 s before. A search shown in the window is now the engine's search plus a painted screen (it was 5 to 10 times the engine before: 0.4 to 0.8 s on the 64 MB corpus); the row compares the window's first search (the corpus read included) with the whole suite-search process. Its rows are now made when they are shown (a model over the set's hits; a row's text is decoded from its record when the view paints or a screen reader asks for it), and the widest row, which sets how far the list scrolls sideways, is told from the records' lengths in bytes without decoding them: showing a set or paging costs what is on screen, whatever the set's size.") << QStringLiteral("- The search across all texts (横断検索, suite-search all) runs its thirteen sources side by side; the directions corpus is the long one, so the whole search costs the directions search and a little more (within the 1.5 target), and the first texts' hits are in long before the corpus is done. On the demo folder the whole search takes a few tens of milliseconds.") << QStringLiteral("- Result sets keep copies of their own hits' records, decoded when shown: 101 sets of a frequent term, each from its own search, cost the row above and no copy of the corpus. What the sets keep is bounded together (1.5 GB); past that a new search ends with 検索エラーです and nothing else is lost.") << QStringLiteral("- CP932 decoding runs near 1 GB/s in the pieces the programs decode; a single string of 128 MB is slower because its allocation is paged in.") << QStringLiteral("- Larger corpora (read once before they are timed, so the rows measure the search and not the disk): a search grows in proportion to the corpus (1 GB: about 0.45 s, was 2.4 s; target 16 times the 64 MB figure: met) and its peak memory no longer does: the reading buffers and the process itself, about 21 MB for 256 MB and 1 GB alike (it was 1.12 and 1.08 of the corpus; target 1.1: met). The peak is now read from the process's own high-water mark; getrusage's maximum, used before, carries over from the process that started it.") << QStringLiteral("- Start-up: before its first window shows, a program spends most of its own time making its controls and menus with the fonts named for them, and the verse index reads its 400 KB commentary file (2 to 3 ms); the two Japanese families are now named by their installed fonts, which saves a search of the font configuration at every new font (3 ms of processor time per start). On this shared machine the start-up ratios move by about 0.2 from run to run, as much as the programs differ: most runs put each program between 1.1 and 1.5 times a bare window, so the 1.3 target is met by some programs in some runs, not reliably. The second reference, a window with one Japanese label, loads a Japanese font as the programs do; it varies as much.")
        << QStringLiteral(
               "- fuzz_records reads its input as every record file from memory (no files written, about 10 inputs a second before); the kana index, which reads 1711 verses, makes the lines of serials past the end of the verse file once. Seeded with real records it runs at 600 to 1000 inputs a second under the sanitizers, depending on the machine's load, and above 1000 from an empty corpus: the target is met only in part.");
    // BENCH_RESULTS is a path fixed when the program is compiled; the file is truncated and
    // written only here, so a run that stops earlier leaves it as it was.
    QFile results(QStringLiteral(BENCH_RESULTS));
    if (results.open(QIODevice::WriteOnly | QIODevice::Truncate))
        results.write((g_report.join(u'\n') + u'\n').toUtf8());
    return 0;
}
