/*
 * Builds the verse corpus and its index files. Each verse is given an initial kana for each half,
 * so that the number of verses per initial matches the rank tables. An upper half (opening,
 * middle, ending) and a lower half (opening, middle) are drawn until they fit their record fields
 * and the pair of halves is unique. The verses are then written as fixed-width records in four
 * renderings. Alongside them go a page layout, a page-per-verse table, two kana-order indexes and
 * a commentary text. Initials, verse text and commentary all come from one Rng in that order, so
 * the same seed always yields the same files.
 */
#include "demodata/files.h"
#include "demodata/generators.h"
#include "demodata/prose.h"

#include "common/cp932.h"
#include "common/recordfile.h"

#include <QSet>

#include <algorithm>
#include <map>

namespace demodata {
namespace {

// The four renderings travel together so that every record file describes the same verse.
struct Phrase
{
    QString kana, kanji, romaji, english;
};

// openingsFor selects openings by their first kana, so each initial in both start tables needs at
// least one opening here for the pick to have something to choose from.
const std::vector<Phrase> kOpenings = {
    {"あさひさす", "朝日さす", "asahi sasu", "the morning sun shines"},
    {"あめつちの", "天地の", "ametsuchi no", "of heaven and earth"},
    {"いにしへの", "古の", "inishie no", "from days of old"},
    {"いのりつつ", "祈りつつ", "inoritsutsu", "while we pray"},
    {"うるはしき", "麗しき", "uruwashiki", "most lovely"},
    {"うみこえて", "海越えて", "umi koete", "across the sea"},
    {"えにしある", "縁ある", "enishi aru", "bound by fate"},
    {"えだごとに", "枝ごとに", "eda goto ni", "on every branch"},
    {"かぜわたる", "風渡る", "kaze wataru", "the wind passes"},
    {"かどごとに", "門ごとに", "kado goto ni", "at every gate"},
    {"きよらなる", "清らなる", "kiyora naru", "pure and clear"},
    {"きのふより", "昨日より", "kinou yori", "since yesterday"},
    {"くさまくら", "草枕", "kusamakura", "on a journey"},
    {"くもはれて", "雲晴れて", "kumo harete", "the clouds clear"},
    {"けふもまた", "今日もまた", "kyou mo mata", "today again"},
    {"けだかくも", "気高くも", "kedakaku mo", "nobly"},
    {"こころざし", "志", "kokorozashi", "the resolve"},
    {"こころして", "心して", "kokoro shite", "with a careful heart"},
    {"さくらばな", "桜花", "sakurabana", "cherry blossoms"},
    {"さとびとの", "里人の", "satobito no", "the villagers"},
    {"しづかなる", "静かなる", "shizuka naru", "in quietness"},
    {"しらくもの", "白雲の", "shirakumo no", "of white clouds"},
    {"すなほなる", "素直なる", "sunao naru", "an honest"},
    {"すみわたる", "澄み渡る", "sumiwataru", "all clear"},
    {"せせらぎの", "せせらぎの", "seseragi no", "of the brook"},
    {"せきもりの", "関守の", "sekimori no", "the gatekeeper's"},
    {"そらたかく", "空高く", "sora takaku", "high in the sky"},
    {"そのむかし", "その昔", "sono mukashi", "long ago"},
    {"たびびとの", "旅人の", "tabibito no", "the traveller's"},
    {"たましひの", "魂の", "tamashii no", "of the soul"},
    {"ちちははの", "父母の", "chichihaha no", "of father and mother"},
    {"ちかひたる", "誓ひたる", "chikaitaru", "having vowed"},
    {"つきかげの", "月影の", "tsukikage no", "in the moonlight"},
    {"つとめつつ", "務めつつ", "tsutometsutsu", "while at our work"},
    {"てをとりて", "手を取りて", "te wo torite", "hand in hand"},
    {"てらすひの", "照らす日の", "terasu hi no", "the shining sun's"},
    {"ときはなる", "常盤なる", "tokiwa naru", "ever green"},
    {"ともしびを", "灯火を", "tomoshibi wo", "the lamp"},
    {"なつかしき", "懐かしき", "natsukashiki", "dear old"},
    {"なさけある", "情けある", "nasake aru", "the kind"},
    {"にしひがし", "西東", "nishi higashi", "west and east"},
    {"にほひたつ", "匂ひ立つ", "nioitatsu", "fragrant"},
    {"ねがはくは", "願はくは", "negawakuwa", "I pray that"},
    {"ねもごろに", "懇ろに", "nemogoro ni", "with tender care"},
    {"のどかなる", "長閑なる", "nodoka naru", "on a calm"},
    {"のべのはな", "野辺の花", "nobe no hana", "the meadow flowers"},
    {"はるがすみ", "春霞", "harugasumi", "spring haze"},
    {"はらからの", "同胞の", "harakara no", "of our kin"},
    {"ひとすぢに", "一筋に", "hitosuji ni", "single-mindedly"},
    {"ひかりさす", "光差す", "hikari sasu", "the light falls"},
    {"ふるさとの", "故郷の", "furusato no", "of the home village"},
    {"ふかきよの", "深き夜の", "fukaki yo no", "in the deep night"},
    {"へだてなく", "隔てなく", "hedate naku", "without any divide"},
    {"へいわなる", "平和なる", "heiwa naru", "peaceful"},
    {"ほのぼのと", "ほのぼのと", "honobono to", "in the dawning"},
    {"ほしぞらの", "星空の", "hoshizora no", "of the starry sky"},
    {"まごころを", "真心を", "magokoro wo", "a true heart"},
    {"まつかぜの", "松風の", "matsukaze no", "of the pine wind"},
    {"みちのべの", "道の辺の", "michi no be no", "by the roadside"},
    {"みなひとの", "皆人の", "minahito no", "of all people"},
    {"むすびあふ", "結び合ふ", "musubiau", "joined together"},
    {"むらさきの", "紫の", "murasaki no", "of purple"},
    {"めぐみある", "恵みある", "megumi aru", "blessed"},
    {"めぐりくる", "巡り来る", "megurikuru", "coming round again"},
    {"もろびとの", "諸人の", "morobito no", "all the people"},
    {"ものおもふ", "物思ふ", "mono omou", "pensive"},
    {"やまかげの", "山陰の", "yamakage no", "in the mountain's shade"},
    {"やすらかに", "安らかに", "yasuraka ni", "in peace"},
    {"ゆふぐれの", "夕暮れの", "yuugure no", "at dusk"},
    {"ゆきふれば", "雪降れば", "yuki fureba", "when snow falls"},
    {"よのなかの", "世の中の", "yo no naka no", "in this world"},
    {"よろこびの", "喜びの", "yorokobi no", "of joy"},
    {"りんとして", "凛として", "rin to shite", "with dignity"},
    {"りちぎなる", "律儀なる", "richigi naru", "the faithful"},
    {"ろうそくの", "蝋燭の", "rousoku no", "of the candle"},
    {"ろばたにて", "炉端にて", "robata nite", "by the hearth"},
    {"わかくさの", "若草の", "wakakusa no", "of young grass"},
    {"わがこころ", "我が心", "waga kokoro", "my heart"},
    {"をさなごの", "幼子の", "wosanago no", "the little child's"},
    {"をしへぐさ", "教へ草", "woshiegusa", "words of teaching"},
};

// Used for both halves, so the upper and lower half of one verse may draw the same middle phrase.
const std::vector<Phrase> kMiddles = {
    {"やまのはにいづ", "山の端に出づ", "yama no ha ni izu", "rising over the hills"},
    {"みちをたづねて", "道を尋ねて", "michi wo tazunete", "seeking out the way"},
    {"こころをあらふ", "心を洗ふ", "kokoro wo arau", "washing the heart"},
    {"ひかりをうけて", "光を受けて", "hikari wo ukete", "receiving the light"},
    {"はなはひらきぬ", "花は開きぬ", "hana wa hirakinu", "the flowers have opened"},
    {"いのりをささげ", "祈りを捧げ", "inori wo sasage", "offering our prayers"},
    {"ともにあゆまむ", "共に歩まむ", "tomo ni ayumamu", "let us walk together"},
    {"かぜにふかれて", "風に吹かれて", "kaze ni fukarete", "blown by the wind"},
    {"つゆにぬれつつ", "露に濡れつつ", "tsuyu ni nuretsutsu", "wet with the dew"},
    {"あさなゆふなに", "朝な夕なに", "asana yuuna ni", "morning and evening"},
    {"まことをつくし", "誠を尽くし", "makoto wo tsukushi", "giving all our sincerity"},
    {"たねをまきつつ", "種を蒔きつつ", "tane wo makitsutsu", "sowing the seed"},
    {"なみだをぬぐひ", "涙を拭ひ", "namida wo nugui", "wiping away the tears"},
    {"かどをひらきて", "門を開きて", "kado wo hirakite", "opening the gate"},
    {"みをつつしみて", "身を慎みて", "mi wo tsutsushimite", "keeping ourselves humble"},
    {"ゆめぢをたどる", "夢路を辿る", "yumeji wo tadoru", "following the dream road"},
    {"こゑをあはせて", "声を合はせて", "koe wo awasete", "raising our voices as one"},
    {"めぐみをしりて", "恵みを知りて", "megumi wo shirite", "knowing the blessing"},
    {"つきのみちかけ", "月の満ち欠け", "tsuki no michikake", "the moon waxing and waning"},
    {"くさのいほりに", "草の庵に", "kusa no iori ni", "in a grass hut"},
    {"おやのこころを", "親の心を", "oya no kokoro wo", "the parent's heart"},
    {"ひとのためにと", "人の為にと", "hito no tame ni to", "for the sake of others"},
    {"はるをまちつつ", "春を待ちつつ", "haru wo machitsutsu", "waiting for the spring"},
    {"いしをつみあげ", "石を積み上げ", "ishi wo tsumiage", "piling stone on stone"},
};

// Used only for the upper half, which is why its limits are longer than the lower half's.
const std::vector<Phrase> kEndings = {
    {"はるのそら", "春の空", "haru no sora", "the spring sky"},
    {"たのしけれ", "楽しけれ", "tanoshikere", "how joyful"},
    {"ひとのよに", "人の世に", "hito no yo ni", "in the human world"},
    {"いまもなほ", "今もなほ", "ima mo nao", "even now"},
    {"あきのくれ", "秋の暮れ", "aki no kure", "the autumn dusk"},
    {"ゆめのあと", "夢の跡", "yume no ato", "where dreams were"},
    {"みちしるべ", "道標", "michishirube", "a guiding post"},
    {"わがやどに", "我が宿に", "waga yado ni", "at my dwelling"},
    {"かぎりなし", "限りなし", "kagiri nashi", "without end"},
    {"とこしへに", "常しへに", "tokoshie ni", "forever"},
    {"はるかぜ", "春風", "harukaze", "the spring breeze"},
    {"ふるさと", "故郷", "furusato", "home"},
    {"あかつき", "暁", "akatsuki", "the dawn"},
    {"こもれび", "木漏れ日", "komorebi", "sunlight through leaves"},
    {"ともしび", "灯火", "tomoshibi", "the lamplight"},
    {"しののめ", "東雲", "shinonome", "daybreak"},
};

// Kana order of the halves: initial kana with the rank at which it begins.
struct KanaStart
{
    const char *kana;
    int start;
};
// Each entry gives the rank at which verses starting with that kana begin in the upper-half order.
// Entries need not be sorted (え 1703 comes before か 202), because groupsOf sorts them.
const KanaStart kUpperStarts[] = {
    {"あ", 1},    {"い", 14},   {"う", 201},  {"え", 1703}, {"か", 202},  {"き", 219},  {"く", 221},
    {"け", 227},  {"こ", 292},  {"さ", 970},  {"し", 982},  {"す", 1054}, {"せ", 1056}, {"そ", 1097},
    {"た", 1194}, {"ち", 1262}, {"つ", 1272}, {"て", 1383}, {"と", 1386}, {"な", 1477}, {"に", 1537},
    {"ね", 1610}, {"は", 1611}, {"ひ", 1627}, {"ほ", 1629}, {"ま", 1632}, {"み", 1642}, {"む", 1651},
    {"め", 1657}, {"も", 1669}, {"や", 1682}, {"よ", 1687}, {"り", 1697}, {"わ", 1701}, {"を", 1704},
};
const KanaStart kLowerStarts[] = {
    {"あ", 1},    {"い", 45},   {"う", 113},  {"え", 1658}, {"か", 124},  {"き", 253},  {"く", 264},  {"け", 274},
    {"こ", 276},  {"さ", 490},  {"し", 515},  {"す", 574},  {"せ", 584},  {"そ", 637},  {"た", 711},  {"ち", 778},
    {"つ", 808},  {"て", 918},  {"と", 927},  {"な", 1079}, {"に", 1208}, {"ね", 1238}, {"の", 1241}, {"は", 1243},
    {"ひ", 1293}, {"ふ", 1309}, {"へ", 1314}, {"ほ", 1315}, {"ま", 1336}, {"み", 1369}, {"む", 1461}, {"め", 1495},
    {"も", 1508}, {"や", 1548}, {"ゆ", 1566}, {"よ", 1596}, {"り", 1642}, {"ろ", 1646}, {"わ", 1647}, {"を", 1661},
};

// count is filled in by groupsOf from the gap to the next start.
struct Group
{
    QChar kana;
    int start;
    int count;
};

// Keeps only the first character of each kana, sorts by start and sets each count to the next
// start minus this one, with the last group running to kVerseCount. For example, あ 1 followed by い
// 14 gives あ a count of 13. Both tables start at 1, so the counts add up to kVerseCount.
template <size_t N>
std::vector<Group> groupsOf(const KanaStart (&starts)[N])
{
    std::vector<Group> groups;
    for (const KanaStart &s : starts)
        groups.push_back({QString::fromUtf8(s.kana)[0], s.start, 0});
    std::sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) { return a.start < b.start; });
    for (size_t i = 0; i < groups.size(); ++i) {
        // After sorting, the upper table ends with わ 1701, え 1703, を 1704, so わ gets 2, え 1 and を
        // everything from 1704 on.
        const int next = i + 1 < groups.size() ? groups[i + 1].start : kVerseCount + 1;
        groups[i].count = next - groups[i].start;
    }
    return groups;
}

// gou holds the 1-based part index and ban the 1-based position within that part, as set in
// writeVerseCorpus.
struct Verse
{
    int gou = 0;
    int ban = 0;
    Phrase upper, lower;
};

const QString kGap = QStringLiteral("\u3000");

// Kana and kanji parts are joined with an ideographic space, romaji with a space and English with
// ", ". The first letter of the romaji and English is then capitalised, so "asahi sasu" plus
// "michi wo tazunete" becomes "Asahi sasu michi wo tazunete". parts must not be empty.
Phrase join(const std::vector<const Phrase *> &parts)
{
    Phrase out;
    for (size_t i = 0; i < parts.size(); ++i) {
        const bool first = i == 0;
        out.kana += (first ? QString() : kGap) + parts[i]->kana;
        out.kanji += (first ? QString() : kGap) + parts[i]->kanji;
        out.romaji += (first ? QString() : QStringLiteral(" ")) + parts[i]->romaji;
        out.english += (first ? QString() : QStringLiteral(", ")) + parts[i]->english;
    }
    out.romaji[0] = out.romaji[0].toUpper();
    out.english[0] = out.english[0].toUpper();
    return out;
}

// Limits are in QString characters. Romaji and English are ASCII, so characters equal bytes. Kana
// and kanji limits are half the byte widths given to encodeField, because full-width characters
// take two bytes in CP932; for example, 19 kana give 38 bytes.
bool fits(const Phrase &p, int kanaChars, int kanjiChars, int romajiBytes, int englishBytes)
{
    return p.kana.size() <= kanaChars && p.kanji.size() <= kanjiChars && p.romaji.size() <= romajiBytes
        && p.english.size() <= englishBytes;
}

// Returns pointers into the static kOpenings, so they stay valid for as long as the program runs.
std::vector<const Phrase *> openingsFor(QChar kana)
{
    std::vector<const Phrase *> out;
    for (const Phrase &p : kOpenings) {
        if (p.kana[0] == kana)
            out.push_back(&p);
    }
    return out;
}

// Page layout: every verse on one page in order, each part starting on a new
// page; on the pages that repeat the verse running over from the page before
// (a verse printed across the page turn), slot 1 holds that verse again.
struct PageLayout
{
    // Each page holds four verse serials, with kBlankRecord marking an empty slot.
    std::vector<std::array<int, 4>> slots; // index 0 = page 1
    // Holds the 1-based page on which each verse is first laid out.
    std::vector<int> pageOfVerse;          // index 0 = serial 1
};

// Fails with *error when a run-over page has no free slot; otherwise it fills both tables of
// layout.
bool layPages(PageLayout &layout, QString *error)
{
    const int parts = int(kVersesPerPart.size());
    std::vector<int> pages(size_t(parts), 0);
    int total = 0;
    for (int p = 0; p < parts; ++p) {
        // Minimum pages per part, rounded up to four verses per page: 10 verses give (10 + 3) / 4
        // = 3 pages.
        pages[size_t(p)] = (kVersesPerPart[size_t(p)] + 3) / 4;
        total += pages[size_t(p)];
    }
    // Spread the remaining pages over the parts, largest part first, so some
    // pages hold three verses as in a printed edition with longer verses.
    int extra = kPageCount - total;
    for (int round = 0; extra > 0; ++round) {
        for (int p = 0; p < parts && extra > 0; ++p) {
            // The part index moves by 7 within a round and by 3 between rounds, so extra pages
            // land on varying parts rather than always the first.
            const int k = (p * 7 + round * 3) % parts;
            // A part takes another page only while its pages times three is below its verse count.
            // A 10-verse part grows from 3 pages to 4 (9 < 10), then stops (12 ≥ 10).
            if (pages[size_t(k)] * 3 < kVersesPerPart[size_t(k)]) {
                ++pages[size_t(k)];
                --extra;
            }
        }
    }

    // Every serial is assigned below, because the per-page counts add back up to each part's verse
    // count.
    layout.pageOfVerse.resize(kVerseCount);
    int serial = 1;
    for (int p = 0; p < parts; ++p) {
        const int n = kVersesPerPart[size_t(p)];
        const int np = pages[size_t(p)];
        // Parts start on a fresh page, numbered from 1 after all pages of earlier parts.
        const int firstPage = int(layout.slots.size()) + 1;
        std::vector<int> counts;
        // Verses are spread evenly, with the first n % np pages taking one extra: 10 verses on 4
        // pages give 3, 3, 2, 2.
        for (int i = 0; i < np; ++i)
            counts.push_back(n / np + (i < n % np ? 1 : 0));
        // A page that repeats a running-over verse keeps a slot free for it.
        const auto isRunOver = [&](int i) {
            return std::find(kRunOverPages.begin(), kRunOverPages.end(), firstPage + i) != kRunOverPages.end();
        };
        // A run-over page that would hold four verses swaps its count with the last ordinary page
        // holding fewer. The part's total stays the same, and the run-over page is left a free
        // slot. If no such page exists, the count stays at four and the later check reports it.
        for (int i = 0; i < np; ++i) {
            if (!isRunOver(i) || counts[size_t(i)] < 4)
                continue;
            for (int j = np - 1; j >= 0; --j) {
                if (!isRunOver(j) && counts[size_t(j)] < 4) {
                    std::swap(counts[size_t(i)], counts[size_t(j)]);
                    break;
                }
            }
        }
        // Serials are handed out consecutively across pages and parts, in the order used by the
        // record files.
        for (int i = 0; i < np; ++i) {
            const int count = counts[size_t(i)];
            std::array<int, 4> slot{kBlankRecord, kBlankRecord, kBlankRecord, kBlankRecord};
            for (int s = 0; s < count; ++s) {
                slot[size_t(s)] = serial;
                layout.pageOfVerse[size_t(serial - 1)] = int(layout.slots.size()) + 1;
                ++serial;
            }
            layout.slots.push_back(slot);
        }
    }
    // Each run-over page repeats the last verse of the page before it in slot 0, shifting its own
    // verses one place right. For example, {5, 6, 7, blank} followed by {8, 9, 10, blank} turns
    // the second page into {7, 8, 9, 10}. pageOfVerse still gives the earlier page for verse 7.
    for (int page : kRunOverPages) {
        auto &slot = layout.slots[size_t(page - 1)];
        const auto &before = layout.slots[size_t(page - 2)];
        int last = 0;
        for (int s : before) {
            if (s != kBlankRecord)
                last = s;
        }
        // last stays 0 when the page before holds no verse; a filled fourth slot would be pushed
        // off by the shift.
        if (slot[3] != kBlankRecord || last == 0) {
            *error = QStringLiteral("page %1 has no room for the verse running over").arg(page);
            return false;
        }
        slot = {last, slot[0], slot[1], slot[2]};
    }
    return true;
}

} // namespace

// rng is taken by value, and Prose references this copy, so the caller's generator does not move.
bool writeVerseCorpus(const QDir &dir, Rng rng, QString *error)
{
    Prose prose(rng);
    const std::vector<Group> upperGroups = groupsOf(kUpperStarts);
    const std::vector<Group> lowerGroups = groupsOf(kLowerStarts);
    // Each initial is repeated as often as its group count, giving one entry per verse. Shuffling
    // assigns initials to verses at random but keeps the per-initial totals, so in the kana-order
    // files each group again begins at its table rank.
    std::vector<QChar> upperInitials, lowerInitials;
    for (const Group &g : upperGroups)
        upperInitials.insert(upperInitials.end(), size_t(g.count), g.kana);
    for (const Group &g : lowerGroups)
        lowerInitials.insert(lowerInitials.end(), size_t(g.count), g.kana);
    rng.shuffle(upperInitials);
    rng.shuffle(lowerInitials);

    std::vector<Verse> verses;
    QSet<QString> seen;
    int serial = 0;
    for (int p = 0; p < int(kVersesPerPart.size()); ++p) {
        for (int v = 1; v <= kVersesPerPart[size_t(p)]; ++v, ++serial) {
            Verse verse;
            verse.gou = p + 1;
            verse.ban = v;
            // Indexed by the 0-based serial running across all parts, which depends on the part
            // sizes adding up to kVerseCount.
            const auto uppers = openingsFor(upperInitials[size_t(serial)]);
            const auto lowers = openingsFor(lowerInitials[size_t(serial)]);
            // Draws until both halves fit their fields and the kana pair is new. At most 1002
            // draws are made before the verse is reported as not fitting.
            for (int attempt = 0;; ++attempt) {
                // Elements of a braced list are evaluated left to right in C++, so the opening,
                // middle and ending are drawn in a fixed order on every compiler.
                verse.upper = join({rng.pick(uppers), &rng.pick(kMiddles), &rng.pick(kEndings)});
                verse.lower = join({rng.pick(lowers), &rng.pick(kMiddles)});
                if (fits(verse.upper, 19, 17, 45, 70) && fits(verse.lower, 16, 15, 38, 70)
                    && !seen.contains(verse.upper.kana + verse.lower.kana))
                    break;
                if (attempt > 1000) {
                    *error = QStringLiteral("verse %1 does not fit").arg(serial + 1);
                    return false;
                }
            }
            // Uniqueness covers the joined upper and lower kana, so two verses may share an upper
            // half when their lower halves differ.
            seen.insert(verse.upper.kana + verse.lower.kana);
            verses.push_back(verse);
        }
    }

    // One record per verse in serial order. The field widths passed add up to 75 bytes in VRDBK,
    // 65 in VRDBK2, 83 in VRDBK3 and 140 in VRDBK4.
    QByteArray gen, kanji, romaji, eigo;
    for (const Verse &v : verses) {
        // QString::arg with a positive width pads on the left, so part 3 becomes " 3" and number 7
        // becomes "  7".
        gen += common::encodeField(QStringLiteral("%1").arg(v.gou, 2), 2);
        gen += common::encodeField(QStringLiteral("%1").arg(v.ban, 3), 3);
        gen += common::encodeField(v.upper.kana, 38);
        gen += common::encodeField(v.lower.kana, 32);
        kanji += common::encodeField(v.upper.kanji, 34);
        kanji += common::encodeField(v.lower.kanji, 31);
        romaji += common::encodeField(v.upper.romaji, 45);
        romaji += common::encodeField(v.lower.romaji, 38);
        eigo += common::encodeField(v.upper.english, 70);
        eigo += common::encodeField(v.lower.english, 70);
    }

    PageLayout layout;
    if (!layPages(layout, error))
        return false;
    QByteArray page, pag2;
    // PAGE holds four 16-bit serials per page, and PAG2 holds one 16-bit page number per verse.
    for (const auto &slots : layout.slots) {
        for (int s : slots)
            common::putInt16(page, page.size(), qint16(s));
    }
    for (int p : layout.pageOfVerse)
        common::putInt16(pag2, pag2.size(), qint16(p));

    // Kana order: by initial in the order of the menu tables, then by the text.
    const auto rankFile = [&](const std::vector<Group> &groups, bool upper) {
        // Maps each initial to its group's place in start order, which is the order used for
        // sorting below.
        std::map<QChar, int> order;
        for (size_t i = 0; i < groups.size(); ++i)
            order[groups[i].kana] = int(i);
        std::vector<int> serials(kVerseCount);
        for (int i = 0; i < kVerseCount; ++i)
            serials[size_t(i)] = i + 1;
        // Sorts serials by the group of their first kana, then by the whole kana string in QString
        // order. The stable sort keeps serial order for equal strings, for example two verses that
        // share an upper half.
        std::stable_sort(serials.begin(), serials.end(), [&](int a, int b) {
            const QString &ka = upper ? verses[size_t(a - 1)].upper.kana : verses[size_t(a - 1)].lower.kana;
            const QString &kb = upper ? verses[size_t(b - 1)].upper.kana : verses[size_t(b - 1)].lower.kana;
            const int ga = order[ka[0]];
            const int gb = order[kb[0]];
            return ga != gb ? ga < gb : ka < kb;
        });
        QByteArray bytes;
        for (int s : serials)
            common::putInt16(bytes, bytes.size(), qint16(s));
        return bytes;
    };

    // Commentary entries run in serial order, each with a heading line built from kanji numbers
    // and the upper half in kanji.
    TextFileBuilder kaisetsu;
    for (const Verse &v : verses) {
        kaisetsu.line(QStringLiteral("第%1号第%2番　%3")
                          .arg(Prose::kanjiNumber(v.gou), Prose::kanjiNumber(v.ban), v.upper.kanji));
        // Sentence counts and commentary come from the same Rng after all verses are drawn, so
        // they do not affect the verse text.
        const int sentences = rng.between(2, 4);
        for (int i = 0; i < sentences; ++i)
            kaisetsu.line(prose.commentarySentence());
        // About one entry in five gets an empty line before its closing "/".
        if (rng.chance(20))
            kaisetsu.line(QString());
        // Unlike tavlen.lmo, the "/" ends every entry, including the last.
        kaisetsu.line(QStringLiteral("/"));
    }

    // The && chain stops at the first failed write and leaves its message in *error. Later files,
    // and the index files computed in place, are not produced after a failure.
    return writeFile(dir, QStringLiteral("VRDBK.vdx"), gen, error)
        && writeFile(dir, QStringLiteral("VRDBK2.vdx"), kanji, error)
        && writeFile(dir, QStringLiteral("VRDBK3.vdx"), romaji, error)
        && writeFile(dir, QStringLiteral("VRDBK4.vdx"), eigo, error)
        && writeFile(dir, QStringLiteral("PAGE.vdx"), page, error)
        && writeFile(dir, QStringLiteral("PAG2.vdx"), pag2, error)
        && writeFile(dir, QStringLiteral("KAMI.vdx"), rankFile(upperGroups, true), error)
        && writeFile(dir, QStringLiteral("SIMO.vdx"), rankFile(lowerGroups, false), error)
        && writeFile(dir, QStringLiteral("KAISETSU.VDX"), kaisetsu.bytes(), error);
}

} // namespace demodata
