#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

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

inline bool isLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Input methods on Linux and macOS produce JIS forms (〜 − ‖ — ¢ £ ¬) that CP932
// text never holds; typed text is mapped to the CP932 forms before it is used.
QString fromTypedText(QStringView text);

} // namespace common::cp932
