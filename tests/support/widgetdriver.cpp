#include "support/widgetdriver.h"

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

} // namespace testsupport
