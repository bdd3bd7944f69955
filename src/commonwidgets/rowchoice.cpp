#include "commonwidgets/rowchoice.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QAbstractItemView>
#include <QPersistentModelIndex>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace common {

namespace {

int rowCount(const QAbstractItemView *list)
{
    return list->model() ? list->model()->rowCount() : 0;
}

int currentRow(const QAbstractItemView *list)
{
    return list->currentIndex().row();
}

void setCurrentRow(QAbstractItemView *list, int row)
{
    list->setCurrentIndex(list->model()->index(row, 0));
}

class KeyboardChoice final : public QObject
{
public:
    KeyboardChoice(QAbstractItemView *list, std::function<void(int)> chosen)
        : QObject(list)
        , m_list(list)
        , m_viewport(list->viewport())
        , m_chosen(std::move(chosen))
    {
    }

    // `row` was chosen (by a click, by the program, from the keyboard): its
    // text is shown, so the first ↓ after the focus comes back walks on
    // from it rather than choosing it again.
    void markChosen(int row) { m_chosenRow = m_list->model()->index(row, 0); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only these events are looked at: the others come also while the
        // list is being destroyed, when it must not be asked anything.
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::MouseButtonPress
            && type != QEvent::MouseButtonRelease)
            return false;
        if (watched == m_viewport)
            return mouseEvent(event);
        if (watched == m_list && event->type() == QEvent::FocusIn)
            m_fresh = true;
        if (watched != m_list || event->type() != QEvent::KeyPress || m_delivering)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool chooses = key == Qt::Key_Down || key == Qt::Key_Space || key == Qt::Key_Return
            || key == Qt::Key_Enter || key == Qt::Key_Home;
        const bool shownUnchosen = !m_chosenRow.isValid() || m_chosenRow != m_list->currentIndex();
        if (rowCount(m_list) > 0 && chooses
            && ((m_fresh && shownUnchosen) || key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // The first key after the focus came chooses the row that is
            // shown as current when nothing chose it (Qt made the first row
            // current silently); Space and Enter choose the current row again.
            // A window coming back to the front gives its list the focus anew:
            // a row chosen before is not chosen again, ↓ walks on from it.
            const int row = key == Qt::Key_Home || currentRow(m_list) < 0 ? 0 : currentRow(m_list);
            setCurrentRow(m_list, row);
            choose(row);
            return true;
        }
        // Deliver the key now, to see whether it moved the current row.
        const int before = currentRow(m_list);
        m_delivering = true;
        QCoreApplication::sendEvent(m_list, event);
        m_delivering = false;
        const int after = currentRow(m_list);
        if (after >= 0 && after != before)
            choose(after);
        return true;
    }

private:
    // A row chosen from the keyboard keeps the focus in the list, so the
    // next key walks on.
    void choose(int row)
    {
        m_fresh = false;
        markChosen(row);
        const QPointer<QAbstractItemView> list = m_list;
        m_chosen(row);
        if (list && list->isVisible() && !list->hasFocus()) {
            list->setFocus(Qt::OtherFocusReason);
            m_fresh = false; // the focus came back, not anew
        }
    }

    // A drag from one row to another chooses the row it ends on (a click
    // on one row is the list's own clicked signal).
    bool mouseEvent(QEvent *event)
    {
        if (event->type() == QEvent::MouseButtonPress) {
            m_fresh = false;
            m_pressed = m_list->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const QModelIndex released = m_list->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            if (released.isValid() && m_pressed.isValid() && released.row() != m_pressed.row()) {
                const int row = released.row();
                QTimer::singleShot(0, this, [this, row] {
                    if (row < rowCount(m_list)) {
                        markChosen(row);
                        m_chosen(row);
                    }
                });
            }
            m_pressed = QPersistentModelIndex();
        }
        return false;
    }

    QAbstractItemView *m_list;
    QObject *m_viewport; // compared only
    std::function<void(int)> m_chosen;
    QPersistentModelIndex m_pressed;
    QPersistentModelIndex m_chosenRow; // the row whose text is shown; none after a refill
    bool m_delivering = false;
    bool m_fresh = false; // the focus came and no row was chosen since
};

} // namespace

void onRowChosen(QAbstractItemView *list, std::function<void(int)> chosen)
{
    auto *choice = new KeyboardChoice(list, chosen);
    QObject::connect(list, &QAbstractItemView::clicked, choice, [choice, chosen](const QModelIndex &index) {
        if (index.isValid()) {
            choice->markChosen(index.row());
            chosen(index.row());
        }
    });
    list->installEventFilter(choice);
    list->viewport()->installEventFilter(choice);
}

bool showRow(QAbstractItemView *list, int row, const std::function<void(int)> &show)
{
    if (row < 0 || row >= rowCount(list))
        return false;
    setCurrentRow(list, row);
    list->scrollTo(list->currentIndex(), QAbstractItemView::PositionAtCenter);
    for (QObject *child : list->children()) {
        if (auto *choice = dynamic_cast<KeyboardChoice *>(child))
            choice->markChosen(row);
    }
    show(row);
    list->setFocus();
    return true;
}

} // namespace common
