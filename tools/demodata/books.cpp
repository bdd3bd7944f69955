/*
 * Generates the biography and the doctrine book as fixed-width records, plus a CP932 anecdote text
 * file, all from one seeded Prose generator. bookRecords lays out chapters so that each heading
 * falls on the line given by the chapter-start tables, and chapterBody fills the lines between
 * headings with wrapped paragraphs. writeBooks writes the three files in turn and stops at the
 * first failure.
 */
#include "demodata/files.h"
#include "demodata/generators.h"
#include "demodata/prose.h"

#include "common/recordfile.h"

#include <functional>

namespace demodata {
namespace {

// Characters per line; records are encoded at twice this width.
constexpr int kLineWidth = 33;

const std::vector<QString> kBiographyTitles = {
    "生い立ち", "旅立ち", "村の人々", "最初の集い", "試練の年", "教会の始まり", "遠き道", "再会", "晩年", "受け継ぐ者",
};
const std::vector<QString> kDoctrineTitles = {
    "教えの始まり", "人の心",     "日々の務め", "祈りについて", "恵みと感謝",
    "家と家族",     "教会と講社", "病と癒し",   "旅と出会い",   "結びの言葉",
};
// One-line fillers, each under 32 characters, so they fit wherever a line is left.
const std::vector<QString> kShortLines = {"「はい」", "祈り。", "感謝。", "静かな夜。", "以上。"};
const std::vector<QString> kClosers = {"人々は喜んだ。", "それでよい。", "皆うなずいた。"};

// One chapter body of exactly `count` lines: paragraphs wrapped at the line
// width, each ending in a line shorter than 32 characters.
QStringList chapterBody(Prose &prose, Prose::Kind kind, int count)
{
    Rng &rng = prose.rng();
    QStringList lines;
    // lines never exceeds count: a filler and a one-line paragraph each add a single line, which
    // the loop condition leaves room for, and a wrapped paragraph is added only if it fits, so the
    // body ends at exactly count lines.
    while (lines.size() < count) {
        const int remaining = count - int(lines.size());
        if (rng.chance(3)) {
            lines.append(rng.pick(kShortLines));
            continue;
        }
        QString text = QStringLiteral("\u3000") + prose.paragraph(kind, rng.between(30, 220));
        QStringList wrapped = wrap(text, kLineWidth);
        // Closers are appended and the text rewrapped until its last line is under 32 characters.
        while (wrapped.last().size() >= 32) {
            text += rng.pick(kClosers);
            wrapped = wrap(text, kLineWidth);
        }
        if (wrapped.size() <= remaining) {
            lines += wrapped;
            continue;
        }
        // Not enough room: close the chapter with one-line paragraphs.
        QString single;
        // Sentences are drawn until one, with its leading space, is under 32 characters.
        do {
            single = QStringLiteral("\u3000") + prose.sentence(kind);
        } while (single.size() >= 32);
        lines.append(single);
    }
    return lines;
}

QByteArray bookRecords(Prose &prose, Prose::Kind kind, const std::array<int, 10> &starts, int total,
                       const std::function<QString(int)> &heading)
{
    QByteArray bytes;
    for (size_t c = 0; c < starts.size(); ++c) {
        const int end = c + 1 < starts.size() ? starts[c + 1] : total + 1;
        QStringList lines{heading(int(c) + 1)};
        lines += chapterBody(prose, kind, end - starts[c] - 1);
        for (const QString &line : lines)
            bytes += common::encodeField(line, kLineWidth * 2);
    }
    return bytes;
}

} // namespace

bool writeBooks(const QDir &dir, Rng rng, QString *error)
{
    Prose prose(rng);
    const QByteArray biography
        = bookRecords(prose, Prose::Kind::Narrative, kBiographyChapterLines, kBiographyLines, [&](int chapter) {
              const QString numeral = Prose::kanjiNumber(chapter);
              return QStringLiteral("第\u3000%1\u3000章\u3000%2").arg(numeral, kBiographyTitles[size_t(chapter - 1)]);
          });
    const QByteArray doctrine
        = bookRecords(prose, Prose::Kind::Doctrine, kDoctrineChapterLines, kDoctrineLines, [&](int chapter) {
              return QStringLiteral("第%1章\u3000%2")
                  .arg(Prose::kanjiNumber(chapter), kDoctrineTitles[size_t(chapter - 1)]);
          });

    TextFileBuilder anecdotes;
    // 240 anecdotes, each a title line, a few text lines and one empty line, with a second empty
    // line now and then.
    for (int n = 1; n <= 240; ++n) {
        const QString title = rng.chance(50) ? QStringLiteral("%1と%2").arg(prose.person(), prose.noun())
                                             : QStringLiteral("%1の%2").arg(prose.place(), prose.noun());
        anecdotes.line(QStringLiteral("其の%1\u3000%2").arg(Prose::kanjiNumber(n), title));
        const int lines = rng.between(3, 10);
        for (int i = 0; i < lines; ++i) {
            QString text = prose.anecdoteSentence();
            if (rng.chance(40))
                text += prose.anecdoteSentence();
            anecdotes.line(text);
        }
        anecdotes.line(QString());
        if (rng.chance(10))
            anecdotes.line(QString());
    }

    // The && chain stops at the first failing write, leaving its message in error.
    return writeFile(dir, QStringLiteral("brelin2.ran"), biography, error)
        && writeFile(dir, QStringLiteral("Korvan.krv"), anecdotes.bytes(), error)
        && writeFile(dir, QStringLiteral("Halvenn教典.ran"), doctrine, error);
}

} // namespace demodata
