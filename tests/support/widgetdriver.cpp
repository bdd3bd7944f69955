#include "support/widgetdriver.h"

#include <QAction>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace testsupport {

void clickRow(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    if (!item) {
        QTest::qFail("no such row", __FILE__, __LINE__);
        return;
    }
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void enterText(QLineEdit *box, const QString &text)
{
    // keyClicks types ASCII only.
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

void trigger(QObject *w, const char *name)
{
    QAction *action = child<QAction>(w, name);
    if (!action)
        qFatal("no command %s", name);
    action->trigger();
}

void triggerIfThere(QObject *w, const char *name)
{
    if (QAction *action = child<QAction>(w, name))
        action->trigger();
}

} // namespace testsupport
