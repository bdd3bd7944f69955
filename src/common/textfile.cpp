#include "textfile.h"

#include "cp932.h"

#include <QFile>

namespace common {

TextReader::TextReader(QByteArray contents)
    : m_data(std::move(contents))
{
}

bool TextReader::open(const QString &path)
{
    QFile file(path);
    m_pos = 0;
    m_data.clear();
    if (!file.open(QIODevice::ReadOnly))
        return false;
    m_data = file.readAll();
    return file.error() == QFileDevice::NoError;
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
    : m_file(std::make_unique<QSaveFile>(path))
{
}

TextWriter::~TextWriter() = default;

bool TextWriter::open()
{
    m_failed = !m_file->open(QIODevice::WriteOnly);
    return !m_failed;
}

void TextWriter::write(QStringView text)
{
    if (m_failed)
        return;
    bool ok = true;
    const QByteArray bytes = cp932::encode(text, &ok);
    m_allEncoded = m_allEncoded && ok;
    if (m_file->write(bytes) != bytes.size())
        m_failed = true;
}

void TextWriter::writeLine(QStringView line)
{
    write(line);
    write(u"\r\n");
}

bool TextWriter::commit()
{
    if (m_failed) {
        m_file->cancelWriting();
        return false;
    }
    return m_file->commit();
}

QString TextWriter::errorString() const
{
    return m_file->errorString();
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
