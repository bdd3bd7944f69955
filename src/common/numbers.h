#pragma once

#include <QString>
#include <QStringView>

namespace common {

// The leading decimal number of a text, blanks ignored; 0 when there is none.
int readNumber(QStringView text);

// The leading decimal number with its fraction ("3.6" is 3.6), read as
// readNumber reads; 0 when there is none.
double readDecimal(QStringView text);

// Reads a typed answer: as readNumber, and when that gives 0, again with each
// full-width digit taken as its digit and every other character as "0".
int asciiDigits(QStringView text);

// The plain kanji numeral of 1..9999: 1 一, 10 十, 21 二十一, 100 百, 182 百八十二.
QString kanjiNumber(int n);

} // namespace common
