#pragma once

#include "common/safefile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace common {

// A CP932 text file read line by line. The whole file is read when it is
// opened, so no handle stays open while a command works through the lines.
// A line ends at CR LF or at a bare LF; lines come back exactly as stored.
class TextReader
{
public:
    TextReader() = default;
    explicit TextReader(QByteArray contents);

    // False for a missing, unreadable or special file, or one over `limit`.
    bool open(const QString &path, qint64 limit = kTextFileLimit);
    bool atEnd() const { return m_pos >= m_data.size(); }
    QString readLine();
    // The next line as stored, without its line end. Inline: the scans call
    // it for every line of corpora of tens of megabytes.
    QByteArrayView readRawLine()
    {
        if (atEnd())
            return {};
        const qsizetype start = m_pos;
        qsizetype end = m_data.indexOf('\n', start);
        if (end < 0)
            end = m_data.size();
        m_pos = end + 1;
        if (end > start && m_data.constData()[end - 1] == '\r') // const: no copy of shared bytes
            --end;
        return QByteArrayView(m_data.constData() + start, end - start);
    }

    const QByteArray &contents() const { return m_data; }

private:
    QByteArray m_data;
    qsizetype m_pos = 0;
};

// Every line of a text file; no value when the file cannot be read.
std::optional<QStringList> readTextLines(const QString &path);

// The line end of every file and clipboard text the programs write.
inline const QString kCrLf = QStringLiteral("\r\n");

// Writes a CP932 text file with CR LF line ends. The text is gathered, and
// commit() replaces the target whole (replaceFile()), so a failed write leaves
// an older file untouched and a link at the name is never followed.
class TextWriter
{
public:
    explicit TextWriter(const QString &path);

    // False when the name cannot be written (a link, a folder, a device).
    bool open();
    void writeLine(QStringView line);
    // Text written as it stands: CR LF inside it are kept.
    void write(QStringView text);
    bool commit();

    // False when a character had no CP932 form and was written as "?".
    bool allEncoded() const { return m_allEncoded; }

private:
    QString m_path;
    QByteArray m_bytes;
    bool m_allEncoded = true;
};

bool writeTextLines(const QString &path, const QStringList &lines);

} // namespace common
