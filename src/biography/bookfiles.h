#pragma once

#include <QString>

namespace biography {

// The record file of a book is refused when it exists and is shorter than
// this many bytes.
constexpr qint64 kMinimumBookBytes = 100;

// True when `ranPath` exists and is too short for a book.
bool isBookFileTooShort(const QString &ranPath);

// Writes the text form of a book: each 66-byte record as one line without its
// trailing blanks, and one more line for the read that meets the end of the
// file (the readers never use that line). A missing record file is created
// empty. False when a file cannot be read or written.
bool generateBookText(const QString &ranPath, const QString &lmoPath);

// A line-by-line copy of a text file.
bool copyTextFile(const QString &from, const QString &to);

} // namespace biography
