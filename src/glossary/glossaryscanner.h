#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace glossary {

// The seven category letters in the order of their modes 1 to 7.
inline const QString kAllCategories = QStringLiteral("YGHPCKD");
// Letters that start an entry in the doctrine program's searches.
inline const QString kDoctrineCategories = QStringLiteral("YHPCK");

constexpr int kRelatedSlots = 11;
constexpr int kShownRelated = 10;
constexpr int kWindowCapacity = 1001;
constexpr int kProgramCapacity = 5001;

QChar categoryLetter(int mode); // null for a mode without a letter

struct Entry
{
    QString listLine;
    QString displayText;
    std::array<QString, kRelatedSlots> related;
};

// The tables a glossary window shows; each scan replaces them whole.
struct Results
{
    std::vector<Entry> entries;
    QString searchTerm;
    int categoryMode = 0;

    int count() const { return int(entries.size()); }
};

// TooManyHits: more entries than the result table holds (a full table, not a
// damaged file).
enum class Outcome { Found, NothingFound, ReadFailure, TooManyHits };

// Scans of the glossary file. Every scan reads the file from its first line;
// nothing is kept between scans.
class Scanner
{
public:
    Scanner(QString path, QString entryStartLetters, int capacity);

    // The first line containing "辞書"; no value when there is none or the
    // file cannot be read.
    std::optional<QString> readTitle() const;

    // Entries whose headword, two blanks and reading contain `term`.
    Outcome termSearch(const QString &term, Results &results) const;
    // Entries of one category; Found even when there is none.
    Outcome categoryList(int mode, Results &results) const;
    // Entries whose headword, reading and body lines, joined, contain `term`.
    Outcome fullTextSearch(const QString &term, Results &results) const;

    static QString listLine(const QString &headword, const QString &reading);
    static QString displayText(const QString &headword, const QString &reading, const QString &body);

private:
    QString m_path;
    QString m_entryStart;
    int m_capacity;
};

} // namespace glossary
