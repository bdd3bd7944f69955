/*
 * Writes dated records to pellor.pel until it reaches the requested size. Each record has a header
 * line with date, person and subject, a note line that may be empty, a few body lines, and a
 * closing "/".
 */
#include "demodata/files.h"
#include "demodata/generators.h"
#include "demodata/prose.h"

namespace demodata {

namespace {
const std::vector<QString> kSubjects = {
    "身上伺い",     "普請の伺い", "移転の伺い",     "縁談の伺い", "講社設立の伺い", "教会名称の願い",
    "旅立ちの伺い", "田地の伺い", "子供の身上伺い", "集会の伺い", "家内の事情伺い", "祭典の伺い",
};
const std::vector<QString> kEras = {"天暦", "光和", "明道"};
} // namespace

bool writeDirections(const QDir &dir, Rng rng, int megabytes, QString *error)
{
    Prose prose(rng);
    // Size is checked only before each record, so the file ends a little past the target.
    const qsizetype target = qsizetype(megabytes) * 1024 * 1024;
    TextFileBuilder file;
    int year = 1, month = 1, day = 1;
    int number = 0;
    while (file.size() < target) {
        ++number;
        day += rng.between(0, 3);
        // Months have 28 days here. Example: day 27 plus 2 is 29, which wraps to day 1 of the next
        // month, and month 13 becomes month 1 of the next year.
        if (day > 28) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
        // The era changes every 40 years and stays on the last one after that. Year 1 gives
        // era-year 2, and year 40 gives the second era, year 1.
        const QString era = kEras[size_t(qMin<int>(year / 40, int(kEras.size()) - 1))];
        const int eraYear = year % 40 + 1;
        // Some records are set apart by empty lines, as in a hand-kept file.
        if (number > 1 && rng.chance(30))
            file.line(QString());
        file.line(QStringLiteral("%1%2年%3月%4日　%5　%6")
                      .arg(era, Prose::kanjiNumber(eraYear), Prose::kanjiNumber(month), Prose::kanjiNumber(day),
                           prose.person(), rng.pick(kSubjects)));
        // The second line: a short note, sometimes empty.
        file.line(rng.chance(20) ? QString() : QStringLiteral("%1より%2").arg(prose.place(), rng.pick(kSubjects)));
        const int lines = rng.between(2, 12);
        for (int i = 0; i < lines; ++i) {
            // i > 0 keeps an empty line from coming straight after the note line.
            if (i > 0 && rng.chance(12))
                file.line(QString());
            QString text = prose.directionSentence();
            if (rng.chance(50))
                text += prose.directionSentence();
            file.line(text);
        }
        file.line(QStringLiteral("/"));
    }
    return writeFile(dir, QStringLiteral("pellor.pel"), file.bytes(), error);
}

} // namespace demodata
