#pragma once

#include <QString>

#include <array>

namespace songnotes {

constexpr int kSections = 14; // table indexes 0..13
constexpr int kVerses = 11;   // 0..10
constexpr int kLines = 5;     // 0..4
constexpr int kMaxCommentaryBlocks = 18;

// The section word of the song text.
inline const QString kSectionWord = QStringLiteral("の段");

// The program-wide module of the song reader: the song text, compiled into
// the program, and the commentary read from tavlen.lmo.
struct VRDBK1
{
    std::array<std::array<std::array<QString, kLines>, kVerses>, kSections> song_lines;
    std::array<QString, kMaxCommentaryBlocks + 1> commentary_texts;

    void load_song_table();
    // False when the file is missing or unreadable, or holds more blocks than fit.
    bool load_commentary(const QString &path);

    int filledCells() const;
    // The opening words of a section: the first phrase (five characters) of
    // the first line of its first verse.
    QString openingWords(int section) const;
};

// What the section viewer shows for section index `s`: Label1..Label23 and
// the commentary.
struct SectionView
{
    std::array<QString, 24> labels; // [1..23]
    QString commentary;
};
SectionView sectionView(const VRDBK1 &module, int s);

// The section index at a place of the reading order, and back.
int sectionAt(int place);
int placeOf(int section);

// Caption of a section of part 5 ("一の段").
QString sectionCaption(int s);
QString partFourTitle();

} // namespace songnotes
