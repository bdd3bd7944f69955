#pragma once

#include "common/datafolder.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace common {
class TextReader;
}

namespace biography {

// The record file of a book is refused when it exists and is shorter than
// this many bytes.
constexpr qint64 kMinimumBookBytes = 100;

// True when `ranPath` exists and is too short for a book.
bool isBookFileTooShort(const QString &ranPath);

// The text form of a book: each 66-byte record of `ranPath` as one line
// without its trailing blanks, and one more, empty line for the read that
// meets the end of the file (the readers never use that line). No value when
// the record file is missing or cannot be read.
std::optional<QByteArray> bookTextFromRecords(const QString &ranPath);

// A line-by-line copy of a text file, each line ended by CR LF.
std::optional<QByteArray> copiedText(const QString &from);

// A text file that a program makes from a data file at start-up.
struct GeneratedText
{
    enum class From { Records, TextCopy };
    QString source; // brelin2.ran, Korvan.krv, Halvenn教典.ran
    QString target; // brelin.lmo, korvan.lmo, rimdal.lmo
    From from = From::Records;
};

// The books by their files' names in the data folder.
inline const GeneratedText kBiographyFiles{QStringLiteral("brelin2.ran"), QStringLiteral("brelin.lmo"),
                                           GeneratedText::From::Records};
inline const GeneratedText kAnecdoteFiles{QStringLiteral("Korvan.krv"), QStringLiteral("korvan.lmo"),
                                          GeneratedText::From::TextCopy};
inline const GeneratedText kDoctrineFiles{QStringLiteral("Halvenn教典.ran"), QStringLiteral("rimdal.lmo"),
                                          GeneratedText::From::Records};
// The same files as paths in the data folder.
GeneratedText inDataFolder(const common::DataFolder &folder, const GeneratedText &names);

// What start-up makes of a generated file, decided before anything is written.
struct Preparation
{
    bool refused = false;
    QString problem;                 // when refused: which file, and why
    QByteArray text;                 // what the searches read
    std::optional<QByteArray> write; // to be written to the target
};

// A missing target is made from its source; a target that does not hold what
// its source gives (a write cut short, a source replaced) is made again; a
// target without a source is used as it is. Refused: a record source shorter
// than a book, or neither target nor a readable source. Writes nothing.
Preparation prepareGeneratedText(const GeneratedText &files);

// Writes what `prepared` says must be written.
bool writePrepared(const GeneratedText &files, const Preparation &prepared);

// Writes what `prepared` says must be written; when the data folder cannot
// take it (read-only, a disc, a share), the text is kept in memory for this
// process instead and read in place of the file (openGeneratedText()). False
// only when `prepared` was refused.
bool writeOrKeepPrepared(const GeneratedText &files, const Preparation &prepared);

// Opens a generated text: the copy kept in memory, else the file.
bool openGeneratedText(common::TextReader &reader, const QString &path);

} // namespace biography
