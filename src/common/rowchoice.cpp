/*
 * Turns both mouse clicks and keyboard moves of a list's current row into one callback. Clicks
 * arrive through the list's itemClicked signal. Key presses are caught by an event filter parented
 * to the list, which delivers each key itself and reports the row only when the key changed it.
 */
#include "common/rowchoice.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>

namespace common {

namespace {

class KeyboardChoice final : public QObject
{
public:
    KeyboardChoice(QListWidget *list, std::function<void(int)> chosen)
        : QObject(list)
        , m_list(list)
        , m_chosen(std::move(chosen))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_list || event->type() != QEvent::KeyPress || m_delivering)
            return false;
        // Deliver the key now, to see whether it moved the current row.
        const int before = m_list->currentRow();
        // The flag lets the re-sent key pass through this filter untouched; without it sendEvent
        // would land back here without end.
        m_delivering = true;
        QCoreApplication::sendEvent(m_list, event);
        m_delivering = false;
        const int after = m_list->currentRow();
        if (after >= 0 && after != before)
            m_chosen(after);
        // The original event is consumed because the list already received it once; a key that
        // leaves the row, or a row of -1 (empty list), chooses nothing.
        return true;
    }

private:
    QListWidget *m_list;
    std::function<void(int)> m_chosen;
    bool m_delivering = false;
};

} // namespace

void onRowChosen(QListWidget *list, std::function<void(int)> chosen)
{
    QObject::connect(list, &QListWidget::itemClicked, list,
                     [list, chosen](QListWidgetItem *item) { chosen(list->row(item)); });
    list->installEventFilter(new KeyboardChoice(list, chosen));
}

} // namespace common
