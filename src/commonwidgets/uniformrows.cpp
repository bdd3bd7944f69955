#include "commonwidgets/uniformrows.h"

#include "common/cp932.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListView>
#include <QListWidget>
#include <QStyledItemDelegate>

namespace common {

namespace {

// A uniform list asks the size of one row (Qt takes the last) for all: every
// row answers with its own height and the width of the widest line, measured
// in the list's current font (so a zoom step measures again).
class UniformRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString widest;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (widest.isEmpty())
            return size;
        // The margins an item view sets about a row's text.
        const QWidget *view = option.widget;
        const QStyle *style = view ? view->style() : QApplication::style();
        const int padding = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, view) + 1);
        size.setWidth(std::max(size.width(), QFontMetrics(option.font).horizontalAdvance(widest) + padding));
        return size;
    }
};

} // namespace

void useUniformRows(QListView *list)
{
    list->setUniformItemSizes(true);
    list->setItemDelegate(new UniformRowDelegate(list));
}

void addUniformRows(QListWidget *list, const QStringList &lines)
{
    auto *delegate = dynamic_cast<UniformRowDelegate *>(list->itemDelegate());
    if (delegate) {
        int most = list->count() == 0 ? -1 : cp932::cells(delegate->widest);
        for (const QString &line : lines) {
            const int n = cp932::cells(line);
            if (n > most) {
                most = n;
                delegate->widest = line;
            }
        }
    }
    list->addItems(lines);
}

void setWidestRow(QListView *list, const QString &widest)
{
    if (auto *delegate = dynamic_cast<UniformRowDelegate *>(list->itemDelegate()))
        delegate->widest = widest;
}

void LazyRows::setRows(int count, std::function<QString(int)> text)
{
    beginResetModel();
    m_count = count;
    m_text = std::move(text);
    endResetModel();
}

int LazyRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant LazyRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_count || !m_text)
        return {};
    return role == Qt::DisplayRole ? QVariant(m_text(index.row())) : QVariant();
}

} // namespace common
