#pragma once

#include "common/datafolder.h"
#include "common/recordfile.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace verseindex {

constexpr int kParts = 17;
constexpr int kVerseCount = 1711;
constexpr int kPageCount = 477;
constexpr int kMaxVerse = 182; // the largest part's verse count
constexpr std::array<int, kParts + 1> kVersesPerPart
    = {0, 74, 47, 149, 134, 88, 134, 111, 88, 64, 104, 80, 182, 120, 92, 90, 79, 75};

// Data files of the verse corpus.
inline const QString kKanaFile = QStringLiteral("VRDBK.vdx");
inline const QString kKanjiFile = QStringLiteral("VRDBK2.vdx");
inline const QString kRomajiFile = QStringLiteral("VRDBK3.vdx");
inline const QString kEnglishFile = QStringLiteral("VRDBK4.vdx");
inline const QString kPageFile = QStringLiteral("PAGE.vdx");
inline const QString kVersePageFile = QStringLiteral("PAG2.vdx");
inline const QString kUpperIndexFile = QStringLiteral("KAMI.vdx");
inline const QString kLowerIndexFile = QStringLiteral("SIMO.vdx");
inline const QString kCommentaryFile = QStringLiteral("KAISETSU.VDX");
inline const QString kSettingsFile = QStringLiteral("IRO.vdx");
inline const QString kManualFile = QStringLiteral("vrdbk62.TXT");

// Record `serial` of a per-verse file; a serial below 1 (an empty or damaged
// slot of a page) reads as a blank record.
common::Record readVerseRecord(const common::RecordFile &file, int serial);

// gen_record of VRDBK.vdx: the kana text.
class GenRecord
{
public:
    static constexpr int kLength = 75;
    explicit GenRecord(common::Record record)
        : m_r(std::move(record))
    {
    }
    bool isValid() const { return m_r.isValid(); }
    QString gou() const { return m_r.wholeText(0, 2); } // as stored
    QString ban() const { return m_r.wholeText(2, 3); }
    int gouValue() const { return m_r.number(0, 2); }
    int banValue() const { return m_r.number(2, 3); }
    QString kami() const { return m_r.cutText(5, 38); }
    QString simo() const { return m_r.cutText(43, 32); }
    QString kamiWhole() const { return m_r.wholeText(5, 38); }
    QString simoWhole() const { return m_r.wholeText(43, 32); }
    const common::Record &record() const { return m_r; }

private:
    common::Record m_r;
};

// kanji_record of VRDBK2.vdx.
class KanjiRecord
{
public:
    static constexpr int kLength = 65;
    explicit KanjiRecord(common::Record record)
        : m_r(std::move(record))
    {
    }
    QString kami() const { return m_r.cutText(0, 34); }
    QString simo() const { return m_r.cutText(34, 31); }
    const common::Record &record() const { return m_r; }

private:
    common::Record m_r;
};

// romaji_record of VRDBK3.vdx.
class RomajiRecord
{
public:
    static constexpr int kLength = 83;
    explicit RomajiRecord(common::Record record)
        : m_r(std::move(record))
    {
    }
    QString kami() const { return m_r.wholeText(0, 45); }
    QString simo() const { return m_r.wholeText(45, 38); }
    const common::Record &record() const { return m_r; }

private:
    common::Record m_r;
};

// eigo_record of VRDBK4.vdx.
class EnglishRecord
{
public:
    static constexpr int kLength = 140;
    explicit EnglishRecord(common::Record record)
        : m_r(std::move(record))
    {
    }
    QString line1() const { return m_r.wholeText(0, 70); }
    QString line2() const { return m_r.wholeText(70, 70); }
    const common::Record &record() const { return m_r; }

private:
    common::Record m_r;
};

// The program-wide module: the data folder, tables built once from
// constants and from the commentary file, and the export folder.
class VRDBK1
{
public:
    explicit VRDBK1(common::DataFolder folder);

    const common::DataFolder &folder() const { return m_folder; }

    void set_kanji_numerals();
    void set_roman_numerals();
    void set_verse_serial();
    // Reads the commentary file (KAISETSU.VDX of the data folder unless
    // another path is given); false when it cannot be read (every commentary
    // is then empty).
    bool load_kaisetu(const QString &path = QString());
    // The export folder kept in IRO.vdx, trimmed.
    void read_export_folder();

    // 0 for a pair that is no verse, or an index outside the table.
    int verse_serial(int part, int verse) const;
    // Whether (part, verse) lies inside the table: part 0..17, verse 0..182.
    static bool inTable(int part, int verse);
    // Empty outside 1..182.
    QString kanji_numerals(int n) const;
    QString roman_numerals(int n) const;
    QString kaisetu_text(int part, int verse) const;

    QString export_folder;

private:
    common::DataFolder m_folder;
    std::array<std::array<int, kMaxVerse + 1>, kParts + 1> m_serial{};
    std::array<QString, kMaxVerse + 1> m_kanji;
    std::array<QString, kParts + 1> m_roman;
    std::array<std::array<QString, kMaxVerse + 1>, kParts + 1> m_kaisetu;
};

// Kanji numeral of n following the printed edition (the ten exceptions with
// an ideographic space included).
QString kanjiNumeral(int n);

} // namespace verseindex
