#pragma once

#include <QListWidget>

namespace settings {

// A folder list: the folder, the folders above it and the folders in it.
// A click chooses a folder; a double click or Enter opens it.
class FolderList : public QListWidget
{
    Q_OBJECT

public:
    explicit FolderList(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path);

Q_SIGNALS:
    void folderChosen(const QString &path);
    void pathChanged(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open(QListWidgetItem *item);
    QString m_path;
};

// The drives of the machine (the mounted volumes where there are no drive
// letters): display name and root path. Not ready volumes are listed too.
QList<QPair<QString, QString>> drives();
bool isDriveReady(const QString &root);
// The drive list's entry that holds `path`, or -1.
int driveIndexOf(const QList<QPair<QString, QString>> &driveList, const QString &path);

} // namespace settings
