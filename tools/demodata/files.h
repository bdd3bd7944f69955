#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

namespace demodata {

// Writes a file whole; nothing is left half-written on failure.
bool writeFile(const QDir &dir, const QString &name, const QByteArray &bytes, QString *error);

// A CP932 text file built in memory, CR LF after every line.
class TextFileBuilder
{
public:
    void line(const QString &text);
    const QByteArray &bytes() const { return m_bytes; }
    qsizetype size() const { return m_bytes.size(); }

private:
    QByteArray m_bytes;
};

} // namespace demodata
