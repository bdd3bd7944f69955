/*
 * Gives screen readers interfaces for the suite's widgets through one factory that Qt consults
 * when it needs an interface for an object. The factory chooses by class name. VerticalLabel and
 * ClickLabel get Pressable interfaces whose press action emits the widget's clicked signal.
 * TitlePlate reads as a graphic named by its title. A widget marked by readRightToLeft becomes a
 * group whose children come back in vertical-page order, and every other object gets nullptr.
 */
#include "commonwidgets/accessibility.h"

#include "commonwidgets/clicklabel.h"
#include "commonwidgets/titleplate.h"
#include "commonwidgets/verticallabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>

#include <algorithm>

namespace common {

namespace {

// A dynamic property: readRightToLeft sets it to true, and the factory reads it to make the
// container a RightToLeftAccess.
const char *const kRightToLeft = "readRightToLeft";

// A control that answers a click: pressed through the screen reader too.
class Pressable : public QAccessibleWidget
{
public:
    Pressable(QWidget *w, QAccessible::Role role)
        : QAccessibleWidget(w, role)
    {
    }
    // The press action is offered only while clickable() holds, so the list follows the widget's
    // current state.
    QStringList actionNames() const override { return clickable() ? QStringList{pressAction()} : QStringList(); }
    void doAction(const QString &name) override
    {
        // invokeMethod by name emits the widget's clicked signal, so a press through the reader
        // reaches the same slots as a mouse click; nothing happens while the control is not
        // clickable.
        if (name == pressAction() && clickable())
            QMetaObject::invokeMethod(widget(), "clicked");
    }
    // The role given at construction is reported only while the control is not clickable; a
    // clickable one reads as a button.
    QAccessible::Role role() const override { return clickable() ? QAccessible::Button : QAccessibleWidget::role(); }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Focusable follows the focus policy, so a ClickLabel, which takes StrongFocus, is
        // announced as reachable and a NoFocus widget is not.
        s.focusable = widget()->focusPolicy() != Qt::NoFocus;
        return s;
    }

protected:
    virtual bool clickable() const = 0;
};

class VerticalLabelAccess final : public Pressable
{
public:
    explicit VerticalLabelAccess(VerticalLabel *w)
        : Pressable(w, QAccessible::StaticText)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<const VerticalLabel *>(object());
        // With no accessible name set, the label's own text is its name; every other text comes
        // from the base class.
        if (t == QAccessible::Name && label->accessibleName().isEmpty())
            return label->text();
        return Pressable::text(t);
    }

protected:
    // The label's isClickable() decides, so the same VerticalLabel reads as static text or as a
    // button.
    bool clickable() const override { return static_cast<const VerticalLabel *>(object())->isClickable(); }
};

class ClickLabelAccess final : public Pressable
{
public:
    explicit ClickLabelAccess(ClickLabel *w)
        : Pressable(w, QAccessible::Button)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<const ClickLabel *>(object());
        if (t == QAccessible::Name && label->accessibleName().isEmpty())
            return label->text().isEmpty() ? label->toolTip() : label->text();
        return Pressable::text(t);
    }

protected:
    // ClickLabel emits clicked on every release inside it, so it is always pressable.
    bool clickable() const override { return true; }
};

class TitlePlateAccess final : public QAccessibleWidget
{
public:
    explicit TitlePlateAccess(TitlePlate *w)
        : QAccessibleWidget(w, QAccessible::Graphic)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        const auto *plate = static_cast<const TitlePlate *>(object());
        // Unless an accessible name is set, the title is read as the name.
        if (t == QAccessible::Name && plate->accessibleName().isEmpty())
            return plate->title();
        return QAccessibleWidget::text(t);
    }
};

// A container whose children are read in the order of a vertical page.
class RightToLeftAccess final : public QAccessibleWidget
{
public:
    explicit RightToLeftAccess(QWidget *w)
        : QAccessibleWidget(w, QAccessible::Grouping)
    {
    }
    // childCount, child and indexOfChild each rebuild the order from the current geometry, so they
    // agree while no child moves, shows or hides between the calls.
    int childCount() const override { return int(ordered().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = ordered();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // This gives -1 for a null child or for an object that is not among the ordered children.
        return child ? int(ordered().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    QList<QWidget *> ordered() const
    {
        QList<QWidget *> children;
        for (QObject *o : object()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            // Windows and hidden children are left out, so the reader skips windows parented to
            // the container and labels not shown.
            if (w && !w->isWindow() && !w->isHidden())
                children << w;
        }
        // Columns from the right; within a column, from the top. A column
        // is the labels whose centres lie within half a width of its first.
        std::stable_sort(children.begin(), children.end(), [](const QWidget *a, const QWidget *b) {
            return a->geometry().center().x() > b->geometry().center().x();
        });
        QList<QWidget *> ordered;
        for (qsizetype first = 0; first < children.size();) {
            const int x = children[first]->geometry().center().x();
            qsizetype end = first + 1;
            // Example: the first label of a column is centred at x 300 and is 40 wide, so the
            // limit is 20. A label centred at 285 joins the column, and one at 270 starts the
            // next. qMax keeps the limit at least 1 for a widget under 2 pixels wide.
            while (end < children.size()
                   && x - children[end]->geometry().center().x() <= qMax(1, children[first]->width() / 2))
                ++end;
            QList<QWidget *> column = children.mid(first, end - first);
            // Top edges order each column; the stable sort keeps child order for equal tops.
            std::stable_sort(column.begin(), column.end(),
                             [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
            ordered += column;
            first = end;
        }
        children = ordered;
        return children;
    }
};

// Qt asks every installed factory by class name, and a nullptr leaves the object to other
// factories and Qt's defaults. The named classes are tested before the property, so a
// VerticalLabel marked with kRightToLeft still gets its own interface.
QAccessibleInterface *factory(const QString &className, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    if (className == QLatin1String("common::VerticalLabel"))
        return new VerticalLabelAccess(static_cast<VerticalLabel *>(w));
    if (className == QLatin1String("common::ClickLabel"))
        return new ClickLabelAccess(static_cast<ClickLabel *>(w));
    if (className == QLatin1String("common::TitlePlate"))
        return new TitlePlateAccess(static_cast<TitlePlate *>(w));
    if (w->property(kRightToLeft).toBool())
        return new RightToLeftAccess(w);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // The static's initialiser runs once, so repeated calls, such as one from each ClickLabel
    // constructor, install the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void readRightToLeft(QWidget *container)
{
    installAccessibility();
    // The factory reads the property only when Qt asks it for an interface, after
    // installAccessibility has made sure the factory exists.
    container->setProperty(kRightToLeft, true);
}

} // namespace common
