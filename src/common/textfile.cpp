/*
 * Reads and writes CP932 text files on top of the checked reads and whole-file replacement of
 * safefile. TextReader holds the whole file and decodes one line per call. TextWriter gathers
 * encoded bytes in memory and touches the disk only when commit replaces the target.
 */
#include "common/textfile.h"

#include "common/cp932.h"

namespace common {

TextReader::TextReader(QByteArray contents)
    : m_data(std::move(contents))
{
}

bool TextReader::open(const QString &path, qint64 limit)
{
    m_pos = 0;
    auto bytes = readRegularFile(path, limit);
    // A failed open leaves the reader empty and at its start, so atEnd is true at once.
    m_data = bytes ? std::move(*bytes) : QByteArray();
    return bytes.has_value();
}

QString TextReader::readLine()
{
    return cp932::decode(readRawLine());
}

std::optional<QStringList> readTextLines(const QString &path)
{
    TextReader reader;
    if (!reader.open(path))
        return std::nullopt;
    QStringList lines;
    while (!reader.atEnd())
        lines.append(reader.readLine());
    return lines;
}

TextWriter::TextWriter(const QString &path)
    : m_path(path)
{
}

bool TextWriter::open()
{
    m_bytes.clear();
    return isWritableName(m_path);
}

void TextWriter::write(QStringView text)
{
    bool ok = true;
    m_bytes.append(cp932::encode(text, &ok));
    // Once any piece fails to encode, allEncoded stays false for the rest of the writer's life.
    m_allEncoded = m_allEncoded && ok;
}

void TextWriter::writeLine(QStringView line)
{
    write(line);
    write(kCrLf);
}

bool TextWriter::commit()
{
    return replaceFile(m_path, m_bytes);
}

bool writeTextLines(const QString &path, const QStringList &lines)
{
    TextWriter writer(path);
    if (!writer.open())
        return false;
    for (const QString &line : lines)
        writer.writeLine(line);
    return writer.commit();
}

} // namespace common
