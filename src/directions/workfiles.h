#pragma once

#include <QByteArrayView>
#include <QDir>
#include <QString>
#include <QStringList>

#include <optional>

namespace directions {

// The temporary files of the directions program in its start folder: the
// marker "$$$.tmp", the narrowing, one-page and editor files. Each is created
// new and exclusively; a name already taken by a file this process did not
// make (a user's file, another running copy's) gets a numbered one instead.
// Only the files made here are ever rewritten or removed, and all of them
// are removed when the object goes, when the program is asked to stop or its
// display is lost. A copy that was killed leaves a ledger of its files: the
// next copy started on the folder removes those that are still the same.
class WorkFiles
{
public:
    explicit WorkFiles(const QString &folder);
    ~WorkFiles();
    WorkFiles(const WorkFiles &) = delete;
    WorkFiles &operator=(const WorkFiles &) = delete;

    // Writes the file named after `name` ("name.tmp"), replacing this
    // process's own earlier one. Its path, or no value when it cannot be made.
    std::optional<QString> write(const QString &name, QByteArrayView bytes);

    // Every file made here and not yet removed.
    QStringList files() const { return m_files; }
    void removeAll();

private:
    QString candidate(const QString &stem, int attempt) const;
    void removeLeftovers();
    void writeLedger();

    QDir m_folder;
    QString m_ledger;
    QStringList m_files;
};

} // namespace directions
