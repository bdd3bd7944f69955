/*
 * Builds glossary entries in categories Y, G, H, P, C, K and D, each name used at most once, gives
 * them body sentences and related terms, sorts them by reading and writes wendik.jtn. In the file,
 * a header comes first. Then each entry has its category, name and reading lines, body lines with
 * "→" related terms after the first body line, and a closing "/". "*end" ends the file.
 */
#include "demodata/files.h"
#include "demodata/generators.h"
#include "demodata/prose.h"

#include <QSet>

#include <algorithm>

namespace demodata {
namespace {

const std::vector<Name> kMorphemes = {
    {"天", "てん"},   {"光", "こう"},   {"明", "めい"}, {"道", "どう"},   {"心", "しん"},   {"誠", "せい"},
    {"恵", "けい"},   {"和", "わ"},     {"徳", "とく"}, {"善", "ぜん"},   {"真", "しん"},   {"理", "り"},
    {"慈", "じ"},     {"悲", "ひ"},     {"信", "しん"}, {"仰", "こう"},   {"祈", "き"},     {"願", "がん"},
    {"修", "しゅう"}, {"行", "ぎょう"}, {"清", "せい"}, {"浄", "じょう"}, {"元", "げん"},   {"始", "し"},
    {"救", "きゅう"}, {"済", "さい"},   {"霊", "れい"}, {"魂", "こん"},   {"教", "きょう"}, {"義", "ぎ"},
    {"法", "ほう"},   {"典", "てん"},   {"陽", "よう"}, {"気", "き"},     {"命", "めい"},   {"運", "うん"},
    {"恩", "おん"},   {"報", "ほう"},   {"謝", "しゃ"}, {"縁", "えん"},   {"結", "けつ"},   {"集", "しゅう"},
    {"奉", "ほう"},   {"仕", "し"},     {"献", "けん"}, {"順", "じゅん"}, {"序", "じょ"},   {"睦", "ぼく"},
    {"導", "どう"},   {"灯", "とう"},
};
const std::vector<Name> kChurchKinds = {
    {"大教会", "だいきょうかい"}, {"分教会", "ぶんきょうかい"}, {"支教会", "しきょうかい"},
    {"布教所", "ふきょうしょ"},   {"教会", "きょうかい"},
};
const std::vector<Name> kAssociationKinds = {
    {"講", "こう"},           {"真心講", "まごころこう"}, {"誠心講", "せいしんこう"},
    {"明和講", "めいわこう"}, {"同志講", "どうしこう"},   {"若葉会", "わかばかい"},
};

// Related holds names only, so it refers to other entries by their text.
struct Entry
{
    QChar category;
    Name name;
    QStringList body;
    QStringList related;
};

} // namespace

bool writeGlossary(const QDir &dir, Rng rng, QString *error)
{
    Prose prose(rng);
    std::vector<Entry> entries;
    QSet<QString> used;
    // The first entry with a given text wins; later ones are dropped and return false.
    const auto add = [&](QChar category, const Name &name) {
        if (used.contains(name.text))
            return false;
        used.insert(name.text);
        entries.push_back({category, name, {}, {}});
        return true;
    };

    // Text and reading are built from the same morphemes, so the reading always matches the text.
    const auto compound = [&](int parts) {
        Name n;
        for (int i = 0; i < parts; ++i) {
            const Name &m = rng.pick(kMorphemes);
            n.text += m.text;
            n.reading += m.reading;
        }
        return n;
    };
    // Only successful adds count, so there are exactly 950 Y and 600 G entries however many draws
    // collide.
    for (int made = 0; made < 950;)
        made += add(QLatin1Char('Y'), compound(2)) ? 1 : 0;
    for (int made = 0; made < 600;)
        made += add(QLatin1Char('G'), compound(3)) ? 1 : 0;
    const auto &persons = prose.persons();
    // The first kCastSize persons become H entries and the next 200 become P entries. Names
    // already used are skipped, so these may come out fewer.
    for (int i = 0; i < Prose::kCastSize; ++i)
        add(QLatin1Char('H'), persons[size_t(i)]);
    for (int i = Prose::kCastSize; i < Prose::kCastSize + 200; ++i)
        add(QLatin1Char('P'), persons[size_t(i)]);
    const auto &places = prose.places();
    for (size_t i = 0; i < places.size(); ++i) {
        const Name &stem = places[i];
        // The kinds cycle by place index. When the cycle reaches plain 教会, the extra 教会 entry on
        // the next line is a duplicate and is dropped.
        const Name &kind = kChurchKinds[i % kChurchKinds.size()];
        add(QLatin1Char('C'), {stem.text + kind.text, stem.reading + kind.reading});
        add(QLatin1Char('C'), {stem.text + QStringLiteral("教会"), stem.reading + QStringLiteral("きょうかい")});
        // i % 5 < 1 + i % 2 holds for i % 10 equal to 0, 1 or 5. For example, i = 1 gives 1 < 2
        // and i = 6 gives 1 < 1, so three places in ten also get a K entry.
        if (i % 5 < 1 + i % 2) {
            const Name &assoc = kAssociationKinds[i % kAssociationKinds.size()];
            add(QLatin1Char('K'), {stem.text + assoc.text, stem.reading + assoc.reading});
        }
        add(QLatin1Char('D'), stem);
    }

    for (Entry &e : entries) {
        const int sentences = rng.between(1, 4);
        for (int i = 0; i < sentences; ++i)
            e.body.append(prose.glossarySentence(e.name.text, e.category));
        if (rng.chance(35)) {
            const int n = rng.between(1, 4);
            for (int i = 0; i < n; ++i)
                e.related.append(entries[size_t(rng.below(int(entries.size())))].name.text);
        }
    }
    // A few entries with ten related terms, and one with eleven: the most a
    // glossary window holds.
    for (int i = 0; i < 6; ++i) {
        // Entries 0, 97, ... 485 are overwritten, which needs at least 486 entries; the Y and G
        // entries alone give 1550.
        Entry &e = entries[size_t(i * 97)];
        e.related.clear();
        const int n = i == 0 ? 11 : 10;
        for (int k = 0; k < n; ++k)
            e.related.append(entries[size_t((i * 31 + k * 53 + 7) % entries.size())].name.text);
    }

    // Stable, so entries with equal readings keep their insertion order. QString < compares UTF-16
    // code units.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.name.reading < b.name.reading; });

    TextFileBuilder file;
    file.line(QStringLiteral("Halvenn教用語辞書"));
    file.line(QString());
    file.line(QStringLiteral("（デモ版）この用語集は見本のために作られたもので、収録語と説明はすべて架空のものです。"));
    file.line(QStringLiteral("Y・G：用語　H：Brelin・Korvan篇登場人名　P：その他人名　C：教会　K：講社　D：地名"));
    file.line(QString());
    for (const Entry &e : entries) {
        file.line(QString(e.category));
        file.line(e.name.text);
        file.line(e.name.reading);
        for (int i = 0; i < e.body.size(); ++i) {
            file.line(e.body[i]);
            // Related terms stand among the body lines, where the text names them.
            if (i == 0) {
                for (const QString &r : e.related)
                    file.line(QStringLiteral("→") + r);
            }
        }
        file.line(QStringLiteral("/"));
    }
    file.line(QStringLiteral("*end"));
    return writeFile(dir, QStringLiteral("wendik.jtn"), file.bytes(), error);
}

} // namespace demodata
