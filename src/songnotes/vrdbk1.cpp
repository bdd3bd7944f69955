/*
 * Holds the song text and its commentary. load_song_table fills song_lines[section][verse][line]
 * with fixed lines and with lines picked from two tables. load_commentary splits a text file into
 * numbered blocks. sectionView turns one section into 23 label texts plus its commentary.
 * sectionAt and placeOf convert between reading-order places and section numbers.
 */
#include "songnotes/vrdbk1.h"

#include "common/textfile.h"

#include <QStringList>

namespace songnotes {

namespace {

using common::kCrLf;
const QStringList kNumerals = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"};

// The song text: invented verses, put together from these lines.
const QStringList kFirstLines = {
    "あさひののぼるやまのはに", "かぜのわたるのべのみち",   "いのりのこゑはそらたかく", "ひとのこころはみづのごと",
    "ともにあゆめばみちとほく", "はなのさくころまたきたる", "つきのひかりはしづかにて", "をさなごのてをひきながら",
    "たねをまくひとはるをまつ", "あめのふるひもかぜのひも", "やまをこえかはをわたりて", "いへのあかりはあたたかく",
    "ゆふぐれのかねなりわたる", "みなのこゑをひとつにし",   "とほきむかしのおやのこゑ", "ほしのまたたくよるのそら",
};
const QStringList kSecondLines = {
    "めぐみをうけてよろこばん", "こころをあらひすすみゆく", "まことのみちをたづねつつ", "ひびのつとめをわすれずに",
    "をしへのひかりあふれけり", "ともにうたはんこのうたを", "なみだのあとにはながさく", "みのりのあきをむかへなん",
    "あかるきあすをしんじつつ", "ちからをあはせはげみけり", "しづかにいのりささげなん", "こころひとつにむすばれて",
};

// The line is picked by index arithmetic: s = 1, v = 1 gives (7 + 3) % 16 = 10.
QString firstLine(int s, int v)
{
    return kFirstLines[(s * 7 + v * 3) % kFirstLines.size()];
}
QString secondLine(int s, int v)
{
    // The same kind of pick for the second line: s = 1, v = 1 gives (5 + 11) % 12 = 4.
    return kSecondLines[(s * 5 + v * 11) % kSecondLines.size()];
}

} // namespace

QString sectionCaption(int s)
{
    // Sections outside 1..12 have no caption; section 12 gives 十二 followed by kSectionWord.
    return (s >= 1 && s <= 12) ? kNumerals[s - 1] + kSectionWord : QString();
}

QString partFourTitle()
{
    return QStringLiteral("第四節　あらたなる日の歌");
}

void VRDBK1::load_song_table()
{
    // Every cell is cleared first, so cells not set below stay empty and a second load leaves
    // nothing from the first.
    for (auto &section : song_lines)
        for (auto &verse : section)
            verse.fill(QString());
    // Parts 1 to 3, one verse each.
    song_lines[0][1][1] = QStringLiteral("ひかりさすこのあしたに");
    song_lines[0][1][2] = QStringLiteral("こゑをあはせてうたはなん");
    song_lines[0][2][0] = QStringLiteral("やまもかはも");
    song_lines[0][2][1] = QStringLiteral("くさもきも");
    song_lines[0][2][2] = QStringLiteral("ひとのこころも");
    song_lines[0][2][3] = QStringLiteral("ひとつのひかりに");
    song_lines[0][2][4] = QStringLiteral("てらされて");
    song_lines[0][3][1] = QStringLiteral("めぐるとしつきかぎりなく");
    song_lines[0][3][2] = QStringLiteral("このみちゆかんもろともに");
    // Part 5, sections 1 to 12.
    for (int s = 1; s <= 12; ++s) {
        for (int v = 1; v <= 10; ++v) {
            song_lines[size_t(s)][size_t(v)][1] = firstLine(s, v);
            // Sections 1 and 2 have one line for verses 3 to 10.
            if (s >= 3 || v <= 2)
                song_lines[size_t(s)][size_t(v)][2] = secondLine(s, v);
        }
    }
    song_lines[7][10][3] = QStringLiteral("うたひをさめて");
    song_lines[7][10][4] = QStringLiteral("またあすもまた");
    song_lines[11][10][3] = QStringLiteral("とはにつたへん");
    // Part 4, eight verses.
    for (int v = 1; v <= 8; ++v) {
        song_lines[13][size_t(v)][1] = firstLine(13, v);
        song_lines[13][size_t(v)][2] = secondLine(13, v);
    }
    // This overwrites the picked first line of part four's first verse.
    song_lines[13][1][1] = QStringLiteral("みちひらくあしたのひかり");
}

QString VRDBK1::openingWords(int section) const
{
    if (section < 0 || section >= kSections)
        return QString();
    for (const auto &verse : song_lines[size_t(section)]) {
        for (const QString &line : verse) {
            if (!line.isEmpty())
                return line.left(5);
        }
    }
    return QString();
}

int VRDBK1::filledCells() const
{
    int n = 0;
    for (const auto &section : song_lines)
        for (const auto &verse : section)
            for (const QString &line : verse)
                n += line.isEmpty() ? 0 : 1;
    return n;
}

bool VRDBK1::load_commentary(const QString &path)
{
    // The blocks are cleared first, so a file that cannot be opened leaves every block empty.
    commentary_texts.fill(QString());
    common::TextReader reader;
    if (!reader.open(path))
        return false;
    // Blocks are numbered from 1, and each ends at a line that is exactly "/" or at the end of the
    // file. A file of a, b, /, c gives block 1 as a and b, each followed by kCrLf, and block 2 as
    // c. A "/" as the last line adds no empty block.
    int n = 1;
    while (!reader.atEnd()) {
        // A file with more than kMaxCommentaryBlocks blocks fails, with the blocks read so far
        // kept.
        if (n > kMaxCommentaryBlocks)
            return false;
        QString text;
        while (!reader.atEnd()) {
            const QString line = reader.readLine();
            if (line == QStringLiteral("/"))
                break;
            text += line + kCrLf;
        }
        commentary_texts[size_t(n++)] = text;
    }
    return true;
}

SectionView sectionView(const VRDBK1 &m, int s)
{
    SectionView view;
    // A section out of range gives all labels and the commentary empty.
    if (s < 0 || s >= kSections)
        return view;
    const auto &lines = m.song_lines[size_t(s)];
    if (s == 0) {
        view.labels[23] = QStringLiteral("Tavlen");
        view.labels[1] = lines[1][1];
        view.labels[2] = lines[1][2];
        for (int line = 0; line <= 4; ++line)
            view.labels[size_t(4 + line)] = lines[2][size_t(line)];
        view.labels[11] = lines[3][1];
        view.labels[12] = lines[3][2];
        // The opening shows commentary blocks 1 to 3 joined together.
        view.commentary = m.commentary_texts[1] + m.commentary_texts[2] + m.commentary_texts[3];
        return view;
    }
    view.labels[23] = s == 13 ? partFourTitle() : sectionCaption(s);
    const int verses = s == 13 ? 8 : 10;
    for (int v = 1; v <= verses; ++v) {
        // Verse v fills labels 2v - 1 and 2v: verse 10 gives labels 19 and 20, and part four's
        // eight verses fill labels 1 to 16.
        view.labels[size_t(2 * v - 1)] = lines[size_t(v)][1];
        view.labels[size_t(2 * v)] = lines[size_t(v)][2];
    }
    if (s == 7) {
        view.labels[21] = lines[10][3];
        view.labels[22] = lines[10][4];
    } else if (s == 11) {
        view.labels[21] = lines[10][3];
    }
    // Section s shows block s + 4, so section 1 is block 5 and section 12 is block 16; part four
    // shows block 4.
    view.commentary = m.commentary_texts[size_t(s == 13 ? 4 : s + 4)];
    return view;
}

int sectionAt(int place)
{
    // Place 0 is the opening, place 1 is part four (section 13), and place p from 2 on is section
    // p - 1; place 6 is section 5.
    return place == 0 ? 0 : place == 1 ? 13 : place - 1;
}

int placeOf(int section)
{
    // This is the inverse of sectionAt: section 13 gives place 1, and section 5 gives place 6.
    return section == 0 ? 0 : section == 13 ? 1 : section + 1;
}

} // namespace songnotes
