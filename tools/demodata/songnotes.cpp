/*
 * Writes tavlen.lmo, a commentary of 17 sections: four verse headings, twelve numbered ones and
 * one overall heading. Each section has its heading, a blank line, and two to four indented
 * commentary paragraphs separated by blank lines. Sections are separated by lines holding "/".
 */
#include "demodata/files.h"
#include "demodata/generators.h"
#include "demodata/prose.h"

namespace demodata {

bool writeSongCommentary(const QDir &dir, Rng rng, QString *error)
{
    // Prose keeps a reference to this local copy of rng, so its draws interleave with the
    // paragraph counts drawn below, in a fixed order.
    Prose prose(rng);
    QStringList headings;
    headings << QStringLiteral("第一節について") << QStringLiteral("第二節について") << QStringLiteral("第三節について")
             << QStringLiteral("第四節について");
    // Adds twelve headings numbered one to twelve in kanji.
    for (int s = 1; s <= 12; ++s)
        headings << QStringLiteral("%1の段について").arg(Prose::kanjiNumber(s));
    headings << QStringLiteral("Tavlen全体について");

    TextFileBuilder file;
    for (int i = 0; i < headings.size(); ++i) {
        // The "/" goes before every section but the first, so the file neither starts nor ends
        // with one.
        if (i > 0)
            file.line(QStringLiteral("/"));
        file.line(headings[i]);
        file.line(QString());
        // The number of paragraphs is drawn before any of their text.
        const int paragraphs = rng.between(2, 4);
        for (int p = 0; p < paragraphs; ++p) {
            // Each paragraph begins with an ideographic space and holds at least 60 characters of
            // commentary sentences.
            file.line(QStringLiteral("\u3000") + prose.paragraph(Prose::Kind::Commentary, 60));
            if (p + 1 < paragraphs)
                file.line(QString());
        }
    }
    return writeFile(dir, QStringLiteral("tavlen.lmo"), file.bytes(), error);
}

} // namespace demodata
