#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Conversion between the program's strings and Windows code page 932
// (Shift-JIS with the NEC and IBM extensions), in which every data file is kept.
namespace common::cp932 {

// Bytes that are no CP932 character decode to U+FFFD; decoding never fails.
QString decode(QByteArrayView bytes);

// Characters without a CP932 form are written as "?"; *ok tells whether any was.
QByteArray encode(QStringView text, bool *ok = nullptr);

bool canEncode(QStringView text);

// Byte length of the first character at bytes[pos] (1 or 2).
int charLength(QByteArrayView bytes, qsizetype pos);

// How wide a text is in cells of a fixed-pitch Japanese font: half-width
// forms take one, everything else two, as many as its bytes in CP932.
int cells(QStringView text);

inline bool isLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Every byte form of `text`: code page 932 holds about 400 characters twice
// (NEC and IBM extensions, the NEC forms of some JIS symbols), and text
// written by different programs uses either. No value when the forms would
// be more than `most`; a single, empty form when a character has none.
std::optional<QList<QByteArray>> allForms(QStringView text, int most = 64);

// Input methods on Linux and macOS produce JIS forms (〜 − ‖ — ¢ £ ¬) that CP932
// text never holds; typed text is mapped to the CP932 forms before it is used.
QString fromTypedText(QStringView text);

} // namespace common::cp932
