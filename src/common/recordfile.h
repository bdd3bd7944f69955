#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>

#include <optional>
#include <utility>
#include <QString>

#include "common/safefile.h"

#include <memory>

namespace common {

// The readings of a fixed-width CP932 text field.
// Cut: up to, not including, the first half-width blank.
QString cutReading(QByteArrayView field);
// Whole: the field as stored, trailing blanks included.
QString wholeReading(QByteArrayView field);
// Full width: the whole reading padded with blanks to as many characters as
// the field has bytes, so full-width text gains further blanks.
QString fullWidthReading(QByteArrayView field);

// Text as a field of `width` bytes: blank-padded, cut on a character boundary.
QByteArray encodeField(QStringView text, int width);

qint16 readInt16(QByteArrayView bytes, qsizetype offset);
void putInt16(QByteArray &bytes, qsizetype offset, qint16 value);

// One record as read. A record past the end of its file (or the part of one
// that lies past it) reads as blanks in text fields and 0 in number fields.
class Record
{
public:
    Record() = default;
    Record(QByteArray bytes, int length, bool valid = true);

    bool isValid() const { return m_valid; }
    int length() const { return m_length; }

    QByteArray field(int offset, int width) const;
    QString cutText(int offset, int width) const { return cutReading(field(offset, width)); }
    QString wholeText(int offset, int width) const { return wholeReading(field(offset, width)); }
    QString fullWidthText(int offset, int width) const { return fullWidthReading(field(offset, width)); }
    // A text field read as a number (digits stored as text).
    int number(int offset, int width) const;
    qint16 int16(int offset) const;

private:
    QByteArray m_bytes; // as read; may be shorter than m_length
    int m_length = 0;
    bool m_valid = false;
};

// A file of fixed-length records numbered from 1, without header.
class RecordFile
{
public:
    enum class Mode { Read, ReadWrite };
    // What open() does when no file is at the path: make it empty, or leave
    // the folder as it is (a process that only reads).
    enum class Missing { Make, Absent };

    RecordFile(const QString &path, int recordLength, Missing missing = Missing::Make);
    // Records held in memory, open for reading (no file behind them).
    static std::unique_ptr<RecordFile> inMemory(QByteArray bytes, int recordLength);
    ~RecordFile();
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    // A missing file is created empty (unless made with Missing::Absent).
    // False for a link (when writing) or a special file at the
    // name, and for a file larger than `limit` bytes.
    bool open(Mode mode = Mode::Read, qint64 limit = kRecordFileLimit);
    bool isOpen() const;
    int recordLength() const { return m_recordLength; }
    qint64 size() const;
    // Whole records in the file.
    qint64 recordCount() const;

    // Record numbers below 1 are no records: the result is not valid.
    Record read(qint64 number) const;
    // Every byte, for a table read whole (an index of two-byte numbers).
    QByteArray readAll() const;
    bool write(qint64 number, QByteArrayView bytes);

private:
    RecordFile(std::in_place_t, QByteArray bytes, int recordLength);

    std::unique_ptr<QFile> m_file; // none: in memory
    std::optional<QByteArray> m_memory;
    int m_recordLength;
    Missing m_missing = Missing::Make;
};

} // namespace common
