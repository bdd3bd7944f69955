/*
 * A folder list that shows the chain from the root down to the current folder, then that folder's
 * subfolders, with each item holding its native path under UserRole. Choosing a row emits
 * folderChosen without moving. Opening a folder calls setPath, which rebuilds the list and emits
 * pathChanged, and then emits folderChosen. The free functions give drive boxes pairs of display
 * name and root path.
 */
#include "settings/folderlist.h"

#include "commonwidgets/rowchoice.h"

#include <QDir>
#include <QKeyEvent>
#include <QStorageInfo>

namespace settings {

FolderList::FolderList(QWidget *parent)
    : QListWidget(parent)
{
    // A chosen row reports the folder stored in its item, not its indented text.
    common::onRowChosen(this, [this](int row) { Q_EMIT folderChosen(item(row)->data(Qt::UserRole).toString()); });
    connect(this, &QListWidget::itemDoubleClicked, this, &FolderList::open);
    // Enter opens the current folder as a double click does (installed after
    // the row choice, so it sees the key first).
    installEventFilter(this);
}

void FolderList::open(QListWidgetItem *item)
{
    if (!item)
        return;
    setPath(item->data(Qt::UserRole).toString());
    Q_EMIT folderChosen(m_path);
}

bool FolderList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            open(currentItem());
            // Consumed, so Enter does nothing else in the list.
            return true;
        }
    }
    return QListWidget::eventFilter(watched, event);
}

void FolderList::setPath(const QString &path)
{
    const QDir dir(path);
    m_path = dir.absolutePath();
    clear();
    QStringList chain;
    // Climbs with cdUp until it fails at the top, prepending each step, so the root comes first.
    // For C:\A\B the items read "C:\", "  A" and "    B", and B's subfolders are indented six
    // spaces.
    for (QDir up = dir;;) {
        chain.prepend(up.absolutePath());
        if (!up.cdUp())
            break;
    }
    int depth = 0;
    for (const QString &p : std::as_const(chain)) {
        const QString name = depth == 0 ? QDir::toNativeSeparators(p) : QDir(p).dirName();
        auto *item = new QListWidgetItem(QString(depth * 2, u' ') + name, this);
        item->setData(Qt::UserRole, QDir::toNativeSeparators(p));
        ++depth;
    }
    const QStringList children = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &child : children) {
        auto *item = new QListWidgetItem(QString(depth * 2, u' ') + child, this);
        item->setData(Qt::UserRole, QDir::toNativeSeparators(dir.filePath(child)));
    }
    Q_EMIT pathChanged(QDir::toNativeSeparators(m_path));
}

QList<QPair<QString, QString>> drives()
{
    QList<QPair<QString, QString>> out;
    const auto volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes)
        out.append({QDir::toNativeSeparators(volume.rootPath()), volume.rootPath()});
    // When no volumes are reported, the file-system root is listed, so the list is never empty.
    if (out.isEmpty())
        out.append({QDir::toNativeSeparators(QDir::rootPath()), QDir::rootPath()});
    return out;
}

bool isDriveReady(const QString &root)
{
    return QStorageInfo(root).isReady() && QDir(root).isReadable();
}

int driveIndexOf(const QList<QPair<QString, QString>> &driveList, const QString &path)
{
    if (path.isEmpty())
        return -1;
    const QString root = QStorageInfo(path).rootPath();
    for (int i = 0; i < driveList.size(); ++i) {
        if (QDir(driveList[i].second) == QDir(root))
            return i;
    }
    return -1;
}

} // namespace settings
