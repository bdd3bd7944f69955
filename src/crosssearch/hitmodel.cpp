/*
 * Keeps one search's hits as a two-level tree: a top row per source and, under it, a row per hit.
 * A row's level and group come from its internal id alone, so index() and parent() work without
 * storing any parent pointers. start() resets the tree with every group waiting. Each finish()
 * then fills in one group, inserting its hit rows and updating its header text. The context text
 * of a hit is computed on the first data() call for it and cached.
 */
#include "crosssearch/hitmodel.h"

namespace crosssearch {

namespace {
// E.g. hit row 5 of group 2 has id 3, and parent() turns that back into group row 2.
constexpr quintptr kGroupRow = 0; // internal id of a source's row; a hit's is its group + 1
}

void HitModel::start(const QString &term, const std::vector<Source> &sources)
{
    beginResetModel();
    m_term = term;
    m_groups.clear();
    for (Source s : sources)
        m_groups.push_back({s, false, {}, {}});
    endResetModel();
}

bool HitModel::finish(SourceResult result)
{
    // Only a waiting group with the same source takes the result, so a duplicate or a result of an
    // earlier search finds none and returns false.
    for (size_t g = 0; g < m_groups.size(); ++g) {
        Group &group = m_groups[g];
        if (group.source != result.source || group.done)
            continue;
        const QModelIndex parent = createIndex(int(g), 0, kGroupRow);
        const int count = int(result.hits.size());
        // With no hits no rows are inserted, since an insert range needs at least one row.
        if (count > 0)
            beginInsertRows(parent, 0, count - 1);
        group.done = true;
        // The result is set between begin and end because rowCount() reads the group's hits, which
        // must change inside the insertion.
        group.result = std::move(result);
        // One empty cache slot per hit, filled by contextOf() when the row is first shown.
        group.contexts.assign(size_t(count), std::nullopt);
        if (count > 0)
            endInsertRows();
        // The group row's text goes from searching to its count or problem, so both of its cells
        // are refreshed.
        Q_EMIT dataChanged(parent, parent.siblingAtColumn(1));
        return true;
    }
    return false;
}

std::vector<Source> HitModel::running() const
{
    std::vector<Source> sources;
    for (const Group &g : m_groups)
        if (!g.done)
            sources.push_back(g.source);
    return sources;
}

int HitModel::hitCount() const
{
    int n = 0;
    for (const Group &g : m_groups)
        n += int(g.result.hits.size());
    return n;
}

const Hit *HitModel::hitAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.internalId() == kGroupRow)
        return nullptr;
    // A hit's internal id minus one is its group; its row is the hit's place in that group's
    // result.
    const Group &g = m_groups[size_t(index.internalId() - 1)];
    return &g.result.hits[size_t(index.row())];
}

std::optional<Source> HitModel::sourceAt(const QModelIndex &index) const
{
    if (!index.isValid())
        return std::nullopt;
    // A group row's own row is its group index.
    const size_t g = index.internalId() == kGroupRow ? size_t(index.row()) : size_t(index.internalId() - 1);
    return m_groups[g].source;
}

QModelIndex HitModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column > 1)
        return {};
    if (!parent.isValid())
        return row < int(m_groups.size()) ? createIndex(row, column, kGroupRow) : QModelIndex();
    // Hit rows have no children.
    if (parent.internalId() != kGroupRow)
        return {};
    const Group &g = m_groups[size_t(parent.row())];
    if (row >= int(g.result.hits.size()))
        return {};
    return createIndex(row, column, quintptr(parent.row()) + 1);
}

QModelIndex HitModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == kGroupRow)
        return {};
    return createIndex(int(child.internalId() - 1), 0, kGroupRow);
}

int HitModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(m_groups.size());
    if (parent.internalId() != kGroupRow || parent.column() != 0)
        return 0;
    return int(m_groups[size_t(parent.row())].result.hits.size());
}

int HitModel::columnCount(const QModelIndex &) const
{
    return 2;
}

QString HitModel::groupText(const Group &g) const
{
    const QString name = sourceName(g.source);
    if (!g.done)
        return name + QStringLiteral("　検索中…");
    switch (g.result.status) {
    case Status::Found:
        return name + QStringLiteral("　%1件").arg(g.result.hits.size());
    case Status::NothingFound:
        return name + QStringLiteral("　0件");
    case Status::Missing:
        return name + QStringLiteral("　ファイルがありません（%1）").arg(g.result.problem);
    case Status::Failed:
        return name + QStringLiteral("　読み込めません（%1）").arg(g.result.problem);
    case Status::Cancelled:
        return name + QStringLiteral("　中止");
    }
    return name;
}

const Context &HitModel::contextOf(const Group &g, int row) const
{
    // The cache is mutable so const data() can fill it; each hit's context is computed once.
    std::optional<Context> &c = g.contexts[size_t(row)];
    if (!c)
        c = crosssearch::contextOf(g.result.hits[size_t(row)].text(), m_term);
    return *c;
}

QVariant HitModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (index.internalId() == kGroupRow) {
        const Group &g = m_groups[size_t(index.row())];
        if ((role == Qt::DisplayRole || role == Qt::AccessibleTextRole) && index.column() == 0)
            return groupText(g);
        return {};
    }
    const Group &g = m_groups[size_t(index.internalId() - 1)];
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return index.column() == 0 ? g.result.hits[size_t(row)].where : contextOf(g, row).text;
    case Qt::ToolTipRole:
        return index.column() == 1 ? contextOf(g, row).text : QVariant();
    case MarkStartRole:
        // The mark roles give where the term stands within column 1's context text, for the view
        // to highlight.
        return index.column() == 1 ? QVariant(int(contextOf(g, row).start)) : QVariant();
    case MarkLengthRole:
        return index.column() == 1 ? QVariant(int(contextOf(g, row).length)) : QVariant();
    default:
        return {};
    }
}

QVariant HitModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QStringLiteral("場所") : QStringLiteral("前後の本文");
}

} // namespace crosssearch
