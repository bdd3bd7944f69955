/*
 * Produces invented Japanese text from fixed word lists and sentence patterns, drawing every
 * random choice from the Rng the caller lends to the constructor. The constructor builds a cast of
 * persons (each surname joined to each given name, 24 × 24 = 576) and places (20 stems × 5 kinds =
 * 100). It then shuffles both with its own fixed-seed Rng, so their order does not depend on the
 * caller's seed. The sentence methods pick a pattern of one kind and hand it to fill, which swaps
 * each placeholder for a drawn word. paragraph joins sentences, and wrap cuts text into
 * fixed-width lines.
 */
#include "demodata/prose.h"

#include "common/numbers.h"

namespace demodata {
namespace {

// Drawn uniformly through Rng::pick wherever a pattern has {N}; any entry may occur several times
// in one sentence.
const std::vector<QString> kNouns = {
    "教え",       "道",     "心",   "光",     "祈り",     "恵み", "誠",     "日々の務め", "人々",   "家内", "田畑",
    "村",         "旅",     "言葉", "願い",   "喜び",     "悩み", "病",     "親",         "子供",   "兄弟", "朝の集い",
    "夕べの勤め", "雨",     "風",   "山",     "川",       "花",   "種",     "実り",       "水",     "灯火", "胸の内",
    "声",         "歌",     "書物", "集まり", "講の仲間", "教会", "台所",   "井戸",       "米",     "着物", "手紙",
    "約束",       "足取り", "笑顔", "涙",     "季節",     "月日", "真心",   "慎み",       "感謝",   "隣人", "旅人",
    "年寄り",     "若者",   "普請", "畑仕事", "糸車",     "灯明", "供え物", "鐘の音",     "道の辺", "峠",   "宿",
};
const std::vector<QString> kAdjectives = {
    "明るい",     "静かな",   "清らかな",   "温かい",   "深い",   "小さな", "大きな", "穏やかな",
    "ありがたい", "懐かしい", "まっすぐな", "やさしい", "厳しい", "新しい", "古い",   "遠い",
};
// The four forms of one verb are kept together so that a single pick yields a matching te-form,
// plain, past and polite form.
struct Verb
{
    QString te, plain, past, masu;
};
const std::vector<Verb> kVerbs = {
    {"歩いて", "歩む", "歩いた", "歩みます"},
    {"守って", "守る", "守った", "守ります"},
    {"尋ねて", "尋ねる", "尋ねた", "尋ねます"},
    {"伝えて", "伝える", "伝えた", "伝えます"},
    {"育てて", "育てる", "育てた", "育てます"},
    {"磨いて", "磨く", "磨いた", "磨きます"},
    {"結んで", "結ぶ", "結んだ", "結びます"},
    {"受けて", "受ける", "受けた", "受けます"},
    {"運んで", "運ぶ", "運んだ", "運びます"},
    {"整えて", "整える", "整えた", "整えます"},
    {"分けて", "分ける", "分けた", "分けます"},
    {"喜んで", "喜ぶ", "喜んだ", "喜びます"},
    {"支えて", "支える", "支えた", "支えます"},
    {"清めて", "清める", "清めた", "清めます"},
    {"開いて", "開く", "開いた", "開きます"},
    {"忘れずに", "忘れない", "忘れなかった", "忘れません"},
    {"聞き分けて", "聞き分ける", "聞き分けた", "聞き分けます"},
    {"積み重ねて", "積み重ねる", "積み重ねた", "積み重ねます"},
};
const std::vector<QString> kSeasons = {"春", "夏", "秋", "冬", "梅雨", "霜月", "彼岸", "盆"};

// Each Name keeps its written text and its hiragana reading side by side, so that joined names
// keep text and reading in step.
const std::vector<Name> kSurnames = {
    {"高瀬", "たかせ"},   {"松尾", "まつお"},   {"井上", "いのうえ"}, {"山中", "やまなか"}, {"岡田", "おかだ"},
    {"村井", "むらい"},   {"中西", "なかにし"}, {"梅谷", "うめたに"}, {"辻本", "つじもと"}, {"前川", "まえがわ"},
    {"北村", "きたむら"}, {"森下", "もりした"}, {"小西", "こにし"},   {"藤田", "ふじた"},   {"清水", "しみず"},
    {"上田", "うえだ"},   {"飯田", "いいだ"},   {"増田", "ますだ"},   {"宮森", "みやもり"}, {"堀内", "ほりうち"},
    {"杉本", "すぎもと"}, {"今井", "いまい"},   {"西尾", "にしお"},   {"土屋", "つちや"},
};
const std::vector<Name> kGivenNames = {
    {"伊三郎", "いさぶろう"}, {"忠作", "ちゅうさく"},   {"喜三郎", "きさぶろう"}, {"政吉", "まさきち"},
    {"与之助", "よのすけ"},   {"文五郎", "ぶんごろう"}, {"源七", "げんしち"},     {"太兵衛", "たへえ"},
    {"さと", "さと"},         {"きく", "きく"},         {"はる", "はる"},         {"とめ", "とめ"},
    {"しげ", "しげ"},         {"まつ", "まつ"},         {"周平", "しゅうへい"},   {"利八", "りはち"},
    {"新造", "しんぞう"},     {"佐吉", "さきち"},       {"弥助", "やすけ"},       {"久松", "ひさまつ"},
    {"ふさ", "ふさ"},         {"宗七", "そうしち"},     {"亀蔵", "かめぞう"},     {"いと", "いと"},
};
const std::vector<Name> kPlaceStems = {
    {"東山", "ひがしやま"}, {"南川", "みなみかわ"},   {"北野", "きたの"}, {"西浦", "にしうら"}, {"大原", "おおはら"},
    {"中島", "なかじま"},   {"若葉", "わかば"},       {"朝日", "あさひ"}, {"松原", "まつばら"}, {"桜井", "さくらい"},
    {"川辺", "かわべ"},     {"高岡", "たかおか"},     {"青葉", "あおば"}, {"白浜", "しらはま"}, {"緑丘", "みどりおか"},
    {"石原", "いしはら"},   {"梅ヶ谷", "うめがたに"}, {"柳瀬", "やなせ"}, {"泉野", "いずみの"}, {"宮前", "みやまえ"},
};
// Joined after each stem in the constructor, for example a stem plus the first kind gives one of
// the 100 places.
const std::vector<Name> kPlaceKinds = {
    {"村", "むら"}, {"町", "まち"}, {"郷", "ごう"}, {"峠", "とうげ"}, {"浜", "はま"},
};

// Patterns: {N} noun, {A} adjective, {T} verb te-form, {V} plain, {P} past,
// {M} polite, {S} season, {W} person, {L} place, {K} number.
const std::vector<QString> kCommentary = {
    "このお歌は、{N}を{T}{N}に至る心を教えている。",
    "{A}{N}とは、{N}を{V}者の胸に宿るものである。",
    "ここでいう{N}は、日々の{N}のことであり、{N}と切り離すことはできない。",
    "上の句では{N}を、下の句では{N}を歌い、両者が一つであることを示す。",
    "{N}を{T}生きるとき、{A}{N}がおのずから開けてくると説く。",
    "古くから{N}と{N}は対になる言葉として用いられてきた。",
    "作者は{S}の頃、{L}でこの歌を詠んだと伝えられる。",
    "{N}を{V}ことが、そのまま{N}を{V}ことになるという意である。",
};
// Same placeholder scheme as the commentary patterns; only the keys that fill handles are
// expanded.
const std::vector<QString> kDirections = {
    "さあ尋ねる事情、{N}の事は{A}事情である。",
    "よく聞き分けてくれ。{N}を{T}通れば、{N}はおのずから治まる。",
    "{N}の事、急いではならん。{S}の頃まで待って{V}がよい。",
    "一つの心になって{N}を{V}なら、{N}も{A}ものとなる。",
    "尋ねの件、{W}の{N}については、しばらく{N}を{T}様子を見よ。",
    "{N}は一日の事ではない。{N}を{T}長く通るのである。",
    "皆の者よく聞け。{A}{N}を忘れずに、{N}を{V}ように。",
    "これまでの{N}を{T}、これからの{N}を思案せよ。",
    "許しておく。{N}の普請は、{N}の整うのを待ってかかれ。",
};
const std::vector<QString> kNarrative = {
    "{W}は{L}の{N}の家に生まれた。",
    "{S}のある日、{W}は{N}を{T}{L}へ向かった。",
    "その頃、{L}では{N}のことで人々が困っていた。",
    "{W}は{A}{N}を大切にし、毎朝{N}を{P}。",
    "人々は{W}の{N}に心を打たれ、{N}を{T}集まるようになった。",
    "やがて{L}にも{N}が広まり、{A}集まりが開かれるようになった。",
    "{W}はそのとき、{N}こそ{N}の始まりであると語ったという。",
    "長い{N}の末に、{W}はようやく{L}へ戻ってきた。",
    "{K}年の{S}、{W}は{N}を{T}再び旅に出た。",
    "家の者は{N}を案じたが、{W}は{A}顔で{N}を{P}。",
};
const std::vector<QString> kAnecdote = {
    "ある{S}の夕方、{W}のもとへ{L}から旅人が訪ねてきた。",
    "旅人は{N}のことで悩んでいると打ち明けた。",
    "{W}は黙って{N}を{T}、旅人に差し出した。",
    "「{N}は{A}ものです。{N}を{T}ご覧なさい」と{W}は言った。",
    "旅人はその言葉を胸に、{N}を{T}帰っていった。",
    "後に旅人は{L}で{N}を{V}人となったという。",
    "そばにいた子供が「{N}は何ですか」と尋ねた。",
    "{W}は笑って「{A}{N}のことだよ」と答えた。",
    "その夜、{L}には{A}雨が降った。",
};
const std::vector<QString> kDoctrine = {
    "{N}とは、{N}を{V}心のはたらきをいう。",
    "人は{N}によって生かされ、{N}を{T}日々を送る。",
    "{A}{N}を持つ者は、{N}をも{V}ことができる。",
    "{N}を{V}ことは、すなわち{N}を{V}ことである。",
    "教会は{N}を{T}、{N}を{V}場所でなければならない。",
    "信仰の第一は{N}であり、第二は{N}である。",
    "{N}を離れて{N}はなく、{N}を離れて{N}もない。",
    "ゆえに我らは{N}を{T}、{A}{N}を目指すのである。",
};
// {H} is not a fill key: glossarySentence replaces it with the headword before fill runs. If it
// reached fill untouched, it would come out as the bare letter H.
const std::vector<QString> kGlossary = {
    "{H}は、{N}を{V}ことを意味する言葉である。",       "{H}については、{N}と{N}の二つの面から説明される。",
    "{S}の行事では、{H}にちなんで{N}が供えられる。",   "教えの中では、{H}は{A}{N}のたとえとして用いられる。",
    "{H}の由来は、{L}に伝わる{N}の話にあるとされる。", "{W}が{H}について語った言葉が残っている。",
    "{H}を{T}、{N}を{V}ことが勧められている。",
};

const std::vector<QString> kGlossaryPerson = {
    "{H}は{L}の人で、若い頃から{N}を大切にした。", "{S}の頃に{L}へ移り、{N}を{T}暮らした。",
    "{H}は{W}と親しく、ともに{N}を{P}。",          "人々は{H}の{A}{N}をよく覚えている。",
    "晩年は{L}で{N}を{T}過ごしたと伝えられる。",
};
const std::vector<QString> kGlossaryChurch = {
    "{H}は{L}にあり、{N}を{V}人々の集まりから始まった。",
    "初代の会長は{W}で、{S}の頃に開かれた。",
    "毎月の集いでは{N}を{T}、{A}{N}を分け合う。",
    "{H}の建物は{A}造りで、{N}がよく手入れされている。",
};
const std::vector<QString> kGlossaryPlace = {
    "{H}は{L}の近くにある土地である。",
    "{S}には{N}を{V}人々でにぎわう。",
    "{W}が旅の途中で立ち寄った所として知られる。",
    "{H}には{A}{N}が今も残っている。",
};

} // namespace

// The constructor draws nothing from m_rng, so creating a Prose does not shift the caller's random
// sequence.
Prose::Prose(Rng &rng)
    : m_rng(rng)
{
    // Persons are built surname by surname, so before the shuffle each block of 24 shares one
    // surname.
    for (const Name &s : kSurnames) {
        for (const Name &g : kGivenNames)
            m_persons.push_back({s.text + g.text, s.reading + g.reading});
    }
    for (const Name &stem : kPlaceStems) {
        for (const Name &kind : kPlaceKinds)
            m_places.push_back({stem.text + kind.text, stem.reading + kind.reading});
    }
    // The same cast for every file and every seed: the persons of the
    // glossary are the persons of the books.
    Rng order(0x5EED);
    // Persons are shuffled before places with the same fixed-seed generator; reordering or
    // resizing either list changes the order of both, and so the cast used in every file.
    order.shuffle(m_persons);
    order.shuffle(m_places);
}

QString Prose::kanjiNumber(int n)
{
    // Zero and negatives become 〇 here; only positive values reach common::kanjiNumber.
    return n <= 0 ? QStringLiteral("〇") : common::kanjiNumber(n);
}

QString Prose::noun()
{
    return m_rng.pick(kNouns);
}
QString Prose::person()
{
    // Only the first kCastSize (300) of the 576 shuffled persons ever appear in prose, while
    // persons() still exposes all of them. This depends on m_persons holding at least kCastSize
    // entries.
    return m_persons[size_t(m_rng.below(kCastSize))].text;
}
QString Prose::place()
{
    // Any of the 100 places can be chosen, unlike persons, which are limited to the cast.
    return m_rng.pick(m_places).text;
}

// A placeholder is exactly three characters: '{', one key and '}'. Everything else is copied as it
// stands. For example, "{N}を{T}" becomes a noun, を and a te-form.
QString Prose::fill(const QString &pattern)
{
    QString out;
    // Reserves twice the pattern length because expansions are usually longer than the
    // three-character placeholder.
    out.reserve(pattern.size() * 2);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // A brace with fewer than two characters after it, or without '}' two places on, is copied
        // literally.
        if (pattern[i] != u'{' || i + 2 >= pattern.size() || pattern[i + 2] != u'}') {
            out += pattern[i];
            continue;
        }
        const QChar key = pattern[i + 1];
        i += 2;
        // A verb is drawn for every placeholder, whatever its key, so each placeholder advances
        // the Rng at least once. Separate {T}, {V} or {P} keys in one sentence each get their own
        // verb. Moving this draw would change every later value for a given seed.
        const Verb &verb = m_rng.pick(kVerbs);
        switch (key.unicode()) {
        case 'N':
            out += noun();
            break;
        case 'A':
            out += m_rng.pick(kAdjectives);
            break;
        case 'T':
            out += verb.te;
            break;
        case 'V':
            out += verb.plain;
            break;
        case 'P':
            out += verb.past;
            break;
        case 'M':
            out += verb.masu;
            break;
        case 'S':
            out += m_rng.pick(kSeasons);
            break;
        case 'W':
            out += person();
            break;
        case 'L':
            out += place();
            break;
        case 'K':
            // {K} gives a year from 2 to 40 inclusive, written in kanji.
            out += kanjiNumber(m_rng.between(2, 40));
            break;
        // An unknown key drops the braces and keeps only its letter.
        default:
            out += key;
            break;
        }
    }
    return out;
}

QString Prose::commentarySentence()
{
    return fill(m_rng.pick(kCommentary));
}
QString Prose::directionSentence()
{
    return fill(m_rng.pick(kDirections));
}
QString Prose::narrativeSentence()
{
    return fill(m_rng.pick(kNarrative));
}
QString Prose::anecdoteSentence()
{
    return fill(m_rng.pick(kAnecdote));
}
QString Prose::doctrineSentence()
{
    return fill(m_rng.pick(kDoctrine));
}

// The category letter chooses the pattern set: H or P gives person patterns, C or K church
// patterns, D place patterns, and any other letter the general list. The headword is substituted
// into the pattern before fill, so any {X} sequence inside the headword would be expanded as well.
QString Prose::glossarySentence(const QString &headword, QChar category)
{
    const std::vector<QString> *patterns = &kGlossary;
    switch (category.unicode()) {
    case 'H':
    case 'P':
        patterns = &kGlossaryPerson;
        break;
    case 'C':
    case 'K':
        patterns = &kGlossaryChurch;
        break;
    case 'D':
        patterns = &kGlossaryPlace;
        break;
    default:
        break;
    }
    QString pattern = m_rng.pick(*patterns);
    // Every {H} in the pattern is replaced, so a pattern that names the headword twice repeats it.
    pattern.replace(QStringLiteral("{H}"), headword);
    return fill(pattern);
}

QString Prose::sentence(Kind kind)
{
    switch (kind) {
    case Kind::Commentary:
        return commentarySentence();
    case Kind::Direction:
        return directionSentence();
    case Kind::Narrative:
        return narrativeSentence();
    case Kind::Anecdote:
        return anecdoteSentence();
    case Kind::Doctrine:
        return doctrineSentence();
    }
    // Reached only for a Kind value outside the five enumerators.
    return QString();
}

// Length is counted in QString units. Sentences are added whole, so the result can exceed minChars
// by up to one sentence, and a minChars of zero or less gives an empty string. With minChars 60
// and sentences of about 25 characters, three sentences are joined.
QString Prose::paragraph(Kind kind, int minChars)
{
    QString text;
    while (text.size() < minChars)
        text += sentence(kind);
    return text;
}

// Cuts by character count alone, ignoring sentence and word boundaries. For example, 25 characters
// with width 10 give lines of 10, 10 and 5. Empty text gives an empty list, and width must be
// positive for the loop to advance.
QStringList wrap(const QString &text, int width)
{
    QStringList lines;
    for (qsizetype i = 0; i < text.size(); i += width)
        lines.append(text.mid(i, width));
    return lines;
}

} // namespace demodata
