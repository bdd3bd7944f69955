#pragma once

#include "crosssearch/crosssearch.h"

#include <QAbstractItemModel>

#include <optional>
#include <vector>

namespace crosssearch {

// The hits of one search, grouped by source: a row per source ticked (its
// name and count, or that it is still searched, missing or unreadable) and
// under it a row per hit (where it is, the text around the term). A row's
// text is made when the view asks for it, so a source of many thousand hits
// costs nothing until its rows are shown.
class HitModel : public QAbstractItemModel
{
public:
    enum Role { MarkStartRole = Qt::UserRole + 1, MarkLengthRole };

    using QAbstractItemModel::QAbstractItemModel;

    // A new search: every source waiting.
    void start(const QString &term, const std::vector<Source> &sources);
    // A source's result; false when the source is not one of this search.
    bool finish(SourceResult result);
    // The sources not finished yet, in their order.
    std::vector<Source> running() const;
    int hitCount() const;
    QString term() const { return m_term; }

    // The hit of an index; null for a source's row.
    const Hit *hitAt(const QModelIndex &index) const;
    std::optional<Source> sourceAt(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Group
    {
        Source source;
        bool done = false;
        SourceResult result;
        mutable std::vector<std::optional<Context>> contexts;
    };
    QString groupText(const Group &group) const;
    const Context &contextOf(const Group &group, int row) const;

    QString m_term;
    std::vector<Group> m_groups;
};

} // namespace crosssearch
