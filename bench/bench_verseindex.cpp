// bench_verseindex [DATA_DIR]
// Times the verse index's whole-corpus reads: building the kana index list
// of 1711 verses (target: well under a second) and a spread display.

#include "verseindex/kanaindex.h"
#include "verseindex/spread.h"

#include "demodata/demodata.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Times the verse index's kana index lists and a vertical spread on the data folder named in
// argv[1], or, with no argument, on demo data that demodata::generate writes into a temporary
// folder, stopping with its error text if that fails. The VRDBK1 module is set up once, with
// set_kanji_numerals and set_verse_serial, before any timing. measure runs its work the given
// number of times under one timer and prints the mean per run in milliseconds, not a median.
template <class F>
void measure(const char *name, int runs, F work)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i)
        work();
    QTextStream(stdout) << name << ": " << QString::number(double(timer.nsecsElapsed()) / 1e6 / runs, 'f', 2)
                        << " ms per run (" << runs << " runs)\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir temp;
    QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    if (argc <= 1) {
        QString error;
        if (!demodata::generate({folder, 1, 1}, &error)) {
            QTextStream(stderr) << error << "\n";
            return 1;
        }
    }
    verseindex::VRDBK1 module{common::DataFolder(folder)};
    module.set_kanji_numerals();
    module.set_verse_serial();
    measure("kana index list, upper halves", 20,
            [&] { verseindex::kanaIndexLines(module.folder(), verseindex::Half::Upper); });
    measure("kana index list, lower halves", 20,
            [&] { verseindex::kanaIndexLines(module.folder(), verseindex::Half::Lower); });
    measure("vertical spread", 200, [&] { verseindex::verticalSpread(module, 200); });
    return 0;
}
