/*
 * Drives item views, line edits and named actions the way a test needs: rows are read through the
 * model, rows are clicked with real mouse events, and actions are found by object name. The
 * reading helpers accept a null view or a view with no model; setCurrentRow and enterText do not.
 */
#include "support/widgetdriver.h"

#include <QAction>

#include <QLineEdit>
#include <QAbstractItemView>
#include <QTest>

namespace testsupport {

void clickRow(QAbstractItemView *list, int row)
{
    // A null view, a missing model or an out-of-range row all give an invalid index; qFail records
    // the failure without leaving this function, hence the return.
    const QModelIndex index = list && list->model() ? list->model()->index(row, 0) : QModelIndex();
    if (!index.isValid()) {
        QTest::qFail("no such row", __FILE__, __LINE__);
        return;
    }
    list->scrollTo(index);
    // The click point is the centre of the row's rectangle in viewport coordinates, which is only
    // meaningful after scrollTo has brought the row into view.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

int rowCount(const QAbstractItemView *list)
{
    return list && list->model() ? list->model()->rowCount() : 0;
}

QString rowText(const QAbstractItemView *list, int row)
{
    // Reads the display text of column 0.
    return list && list->model() ? list->model()->index(row, 0).data().toString() : QString();
}

QStringList rowTexts(const QAbstractItemView *list)
{
    QStringList rows;
    for (int i = 0; i < rowCount(list); ++i)
        rows << rowText(list, i);
    return rows;
}

int currentRow(const QAbstractItemView *list)
{
    // A view with no current item also gives -1, because an invalid index reports row -1.
    return list ? list->currentIndex().row() : -1;
}

void setCurrentRow(QAbstractItemView *list, int row)
{
    list->setCurrentIndex(list->model()->index(row, 0));
}

void enterText(QLineEdit *box, const QString &text)
{
    // keyClicks types ASCII only.
    box->setText(text);
    // Return is sent as a real key event so that handlers bound to Enter run.
    QTest::keyClick(box, Qt::Key_Return);
}

void trigger(QObject *w, const char *name)
{
    QAction *action = child<QAction>(w, name);
    // qFatal stops the whole run and names the missing command.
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
