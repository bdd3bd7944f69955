/*
 * Reads and writes fixed-length records of CP932 text and little-endian 16-bit numbers, either in
 * a file on disk or in bytes held in memory. RecordFile maps record number n, counted from 1, to
 * byte offset (n-1) times the record length. Reads past the end give blank records, and open
 * checks what is at the path before opening it. The free functions cut, decode and pad fields, so
 * text that is written fits its width without splitting a two-byte character.
 */
#include "common/recordfile.h"

#include "common/cp932.h"
#include "common/numbers.h"

#include <QFile>
#include <QFileInfo>

namespace common {

QString cutReading(QByteArrayView field)
{
    // The text ends at the first half-width blank; a field without one is read whole.
    const qsizetype blank = field.indexOf(' ');
    return cp932::decode(blank < 0 ? field : field.first(blank));
}

QString wholeReading(QByteArrayView field)
{
    return cp932::decode(field);
}

QString fullWidthReading(QByteArrayView field)
{
    QString text = cp932::decode(field);
    // Two-byte characters decode to a single QChar, so the text is padded with blanks up to the
    // field's byte length. For example, a 6-byte field holding 3 kanji gives 3 characters and 3
    // blanks.
    if (text.size() < field.size())
        text.append(QString(field.size() - text.size(), QLatin1Char(' ')));
    return text;
}

QByteArray encodeField(QStringView text, int width)
{
    QByteArray bytes = cp932::encode(text);
    if (bytes.size() > width) {
        qsizetype end = 0;
        // Advances by whole characters, so the cut never falls between a lead byte and its trail
        // byte. With width 5 and three two-byte characters, 4 bytes are kept and one blank pads
        // the field to 5.
        while (end < bytes.size()) {
            const int len = cp932::charLength(bytes, end);
            if (end + len > width)
                break;
            end += len;
        }
        bytes.truncate(end);
    }
    if (bytes.size() < width)
        bytes.append(QByteArray(width - bytes.size(), ' '));
    return bytes;
}

qint16 readInt16(QByteArrayView bytes, qsizetype offset)
{
    // An offset that leaves fewer than two bytes reads as 0.
    if (offset < 0 || offset + 2 > bytes.size())
        return 0;
    const auto lo = static_cast<quint8>(bytes[offset]);
    const auto hi = static_cast<quint8>(bytes[offset + 1]);
    // The low byte comes first: bytes 0x34 0x12 give 0x1234, and 0xFF 0xFF gives -1.
    return static_cast<qint16>(static_cast<quint16>(lo | (hi << 8)));
}

void putInt16(QByteArray &bytes, qsizetype offset, qint16 value)
{
    // Grows the buffer with zero bytes when the number lies past its end.
    if (bytes.size() < offset + 2)
        bytes.resize(offset + 2, '\0');
    const auto v = static_cast<quint16>(value);
    bytes[offset] = static_cast<char>(v & 0xFF);
    bytes[offset + 1] = static_cast<char>(v >> 8);
}

Record::Record(QByteArray bytes, int length, bool valid)
    : m_bytes(std::move(bytes))
    , m_length(length)
    , m_valid(valid)
{
}

QByteArray Record::field(int offset, int width) const
{
    // Bytes past the end of the record read as blanks, so a blank record gives a blank field of
    // any width.
    QByteArray out = m_bytes.mid(offset, width);
    if (out.size() < width)
        out.append(QByteArray(width - out.size(), ' '));
    return out;
}

int Record::number(int offset, int width) const
{
    return readNumber(wholeText(offset, width));
}

qint16 Record::int16(int offset) const
{
    return readInt16(m_bytes, offset);
}

RecordFile::RecordFile(const QString &path, int recordLength, Missing missing)
    : m_file(std::make_unique<QFile>(path))
    , m_recordLength(recordLength)
    , m_missing(missing)
{
}

RecordFile::RecordFile(std::in_place_t, QByteArray bytes, int recordLength)
    : m_memory(std::move(bytes))
    , m_recordLength(recordLength)
{
}

std::unique_ptr<RecordFile> RecordFile::inMemory(QByteArray bytes, int recordLength)
{
    return std::unique_ptr<RecordFile>(new RecordFile(std::in_place, std::move(bytes), recordLength));
}

RecordFile::~RecordFile() = default;

bool RecordFile::open(Mode mode, qint64 limit)
{
    // A file in memory opens only for reading, and only when its size is within `limit`.
    if (m_memory)
        return mode == Mode::Read && m_memory->size() <= limit;
    const QString path = m_file->fileName();
    switch (fileKindAt(path)) {
    case FileKind::Missing:
        // Never through a dangling link: the new file is made at this name.
        if (m_missing == Missing::Absent || !createNewFile(path, {}))
            return false;
        break;
    case FileKind::Link:
        // A link may be opened for reading but never for writing through it.
        if (mode == Mode::ReadWrite)
            return false;
        break;
    case FileKind::Regular:
        break;
    case FileKind::Other:
        return false;
    }
    // Decided before opening: a FIFO would block the open itself.
    const QFileInfo target(path);
    // After the checks on the name itself, the target (a link is followed) must be a regular file
    // no larger than `limit`.
    if (!target.isFile() || target.size() > limit)
        return false;
    return m_file->open(mode == Mode::Read ? QIODevice::ReadOnly : QIODevice::ReadWrite);
}

qint64 RecordFile::size() const
{
    if (m_memory)
        return m_memory->size();
    return m_file->isOpen() ? m_file->size() : 0;
}

bool RecordFile::isOpen() const
{
    return m_memory || m_file->isOpen();
}

qint64 RecordFile::recordCount() const
{
    const qint64 bytes = m_memory ? m_memory->size() : m_file->size();
    // A partial record at the end is not counted: 250 bytes with a record length of 100 give 2
    // records.
    return m_recordLength > 0 ? bytes / m_recordLength : 0;
}

Record RecordFile::read(qint64 number) const
{
    // A number below 1, or a file that is not open, gives an invalid record; a record past the end
    // gives a valid, blank one.
    if (number < 1 || !isOpen())
        return Record({}, m_recordLength, false);
    const qint64 pos = (number - 1) * m_recordLength;
    if (m_memory)
        return pos >= m_memory->size() ? Record({}, m_recordLength)
                                       : Record(m_memory->mid(pos, m_recordLength), m_recordLength);
    if (pos >= m_file->size() || !m_file->seek(pos))
        return Record({}, m_recordLength);
    return Record(m_file->read(m_recordLength), m_recordLength);
}

QByteArray RecordFile::readAll() const
{
    if (m_memory)
        return *m_memory;
    if (!m_file->isOpen() || !m_file->seek(0))
        return {};
    return m_file->readAll();
}

bool RecordFile::write(qint64 number, QByteArrayView bytes)
{
    QFile *file = m_file.get();
    // A file in memory has no QFile, so every write to it fails.
    if (number < 1 || !file || !file->isOpen())
        return false;
    // Bytes longer than a record are cut at the record length, and shorter ones are padded with
    // blanks.
    QByteArray record = bytes.first(qMin<qsizetype>(bytes.size(), m_recordLength)).toByteArray();
    if (record.size() < m_recordLength)
        record.append(QByteArray(m_recordLength - record.size(), ' '));
    if (!file->seek((number - 1) * m_recordLength))
        return false;
    // Succeeds only when every byte is written and the flush succeeds.
    return file->write(record) == record.size() && file->flush();
}

} // namespace common
