#include "common/uniformrows.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QStyledItemDelegate>

namespace common {

namespace {

// Width in cells of the fixed-pitch list font: half-width forms take one,
// everything else two. Finds the widest line without laying any out.
int cells(const QString &line)
{
    int n = 0;
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        n += (u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F)) ? 1 : 2;
    }
    return n;
}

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

void useUniformRows(QListWidget *list)
{
    list->setUniformItemSizes(true);
    list->setItemDelegate(new UniformRowDelegate(list));
}

void addUniformRows(QListWidget *list, const QStringList &lines)
{
    auto *delegate = dynamic_cast<UniformRowDelegate *>(list->itemDelegate());
    if (delegate) {
        int most = list->count() == 0 ? -1 : cells(delegate->widest);
        for (const QString &line : lines) {
            const int n = cells(line);
            if (n > most) {
                most = n;
                delegate->widest = line;
            }
        }
    }
    list->addItems(lines);
}

} // namespace common
