// Every window of the six programs as a screen reader meets it: each visible
// control has a role and a name, and the page viewers read their spreads in
// the order the page is read.

#include "scenes/scenes.h"

#include "commonwidgets/fonts.h"
#include "commonwidgets/verticallabel.h"
#include "support/demofolder.h"
#include "support/fakeuiservices.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// The controls a reader meets: what can be used or holds the texts.
bool isControl(const QWidget *w)
{
    if (qobject_cast<const QScrollBar *>(w))
        return false;
    if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QComboBox *>(w))
        return true;
    if (const auto *vertical = qobject_cast<const common::VerticalLabel *>(w))
        return !vertical->text().isEmpty() || vertical->isClickable();
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return !label->text().isEmpty();
    return QString::fromLatin1(w->metaObject()->className()) == QLatin1String("common::TitlePlate");
}

QString pathOf(const QWidget *w, const QWidget *window)
{
    QStringList names;
    for (const QWidget *p = w; p && p != window; p = p->parentWidget())
        names.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
    return names.join(u'/');
}

// What a reader misses in `window`: each visible control without a useful
// role or without a name.
QStringList unnamed(QWidget *window)
{
    QStringList missing;
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (w->window() != window || !w->isVisibleTo(window) || !isControl(w))
            continue;
        // A viewport or an editor inside a combo box is part of its owner.
        if (qobject_cast<QAbstractScrollArea *>(w->parentWidget()) || qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        const QAccessible::Role role = iface ? iface->role() : QAccessible::NoRole;
        const QString name = iface ? iface->text(QAccessible::Name).trimmed() : QString();
        if (role == QAccessible::NoRole || role == QAccessible::Client || name.isEmpty())
            missing << QStringLiteral("%1 (%2, role %3)")
                           .arg(pathOf(w, window), QString::fromLatin1(w->metaObject()->className()))
                           .arg(int(role));
    }
    return missing;
}

} // namespace

class tst_Accessible : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyControlHasANameAndRole();
    void spreadsReadInReadingOrder();

private:
    std::unique_ptr<testsupport::DemoFolder> m_folder;
    std::unique_ptr<testsupport::FakeUiServices> m_ui;
};

void tst_Accessible::initTestCase()
{
    common::installFontSubstitutions();
    m_folder = std::make_unique<testsupport::DemoFolder>();
    QVERIFY2(m_folder->isValid(), qPrintable(m_folder->error()));
    m_ui = std::make_unique<testsupport::FakeUiServices>();
}

void tst_Accessible::cleanupTestCase()
{
    m_ui.reset();
    m_folder.reset();
}

void tst_Accessible::everyControlHasANameAndRole()
{
    QStringList report;
    int windows = 0;
    scenes::visitAll(m_folder->folder(), [&](QWidget *window, const QString &name) {
        ++windows;
        for (const QString &m : unnamed(window))
            report << name + QStringLiteral(": ") + m;
    });
    QVERIFY(windows > 20);
    report.removeDuplicates();
    for (const QString &line : std::as_const(report))
        qWarning("%s", qPrintable(line));
    QCOMPARE(report.size(), 0);
}

void tst_Accessible::spreadsReadInReadingOrder()
{
    int spreads = 0;
    scenes::visitAll(m_folder->folder(), [&](QWidget *window, const QString &name) {
        auto *picture = window->findChild<QWidget *>(QStringLiteral("Picture1"));
        if (!picture || !picture->findChild<common::VerticalLabel *>())
            return;
        ++spreads;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(picture);
        QVERIFY2(iface && iface->childCount() > 0, qPrintable(name));
        // Column by column from the right: the x of each child never grows.
        int lastX = INT_MAX / 2;
        QStringList read;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            QVERIFY(child);
            const QRect r = child->rect();
            QVERIFY2(
                r.center().x() <= lastX + r.width() / 2,
                qPrintable(QStringLiteral("%1: %2 after x %3").arg(name, child->text(QAccessible::Name)).arg(lastX)));
            lastX = r.center().x();
            read << child->text(QAccessible::Name);
        }
        // What is read is what the labels show, in that order.
        QStringList shown;
        const auto labels = picture->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *w : labels) {
            if (!w->isHidden())
                shown << QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        }
        QCOMPARE(QSet<QString>(read.begin(), read.end()), QSet<QString>(shown.begin(), shown.end()));
    });
    QVERIFY(spreads > 0);
}

QTEST_MAIN(tst_Accessible)
#include "tst_accessible.moc"
