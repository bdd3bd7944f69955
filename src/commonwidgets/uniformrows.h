#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <functional>

class QListView;
class QListWidget;

namespace common {

// Long lists of one-line rows in one font (hit lists). The view lays its rows
// out without measuring each, so thousands of rows show, page and go in the
// time of the rows on screen; the widest row still sets how far the list
// scrolls sideways, as a list that measures every row does.
void useUniformRows(QListView *list);

// Appends `lines` in one insertion (the view lays out once, not once a row).
void addUniformRows(QListWidget *list, const QStringList &lines);

// The row whose width the list scrolls to, for a list whose rows are made
// when shown (a LazyRows model): found without making the others.
void setWidestRow(QListView *list, const QString &widest);

// The rows of a long list, each made when a view asks for it: showing,
// paging and removing rows cost what is on screen, not the list's length.
class LazyRows final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // `count` rows whose texts `text` makes from their numbers.
    void setRows(int count, std::function<QString(int)> text);
    void clear() { setRows(0, {}); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    int m_count = 0;
    std::function<QString(int)> m_text;
};

} // namespace common
