/*
 * Installs, once for each application, an event filter and a focus hook that apply the keyboard
 * rules to every widget. The filter makes Tab leave multi-line text boxes when they are polished,
 * and gives each ordinary top-level window except the main one and dialogs an Escape shortcut that
 * closes it. The focus hook keeps, for each window, the text box that last had the focus, which
 * lastTextBox() reads back.
 */
#include "commonwidgets/keyboard.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QTextEdit>

namespace common {

namespace {

bool isTextBox(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
        || qobject_cast<const QTextEdit *>(w);
}

QHash<const QWidget *, QPointer<QWidget>> &lastTextBoxes()
{
    // Keyed by window; QPointer values turn null when a box is destroyed, so a dead box is never
    // returned.
    static QHash<const QWidget *, QPointer<QWidget>> boxes;
    return boxes;
}

const char *const kEscapeName = "escapeCloses";
const char *const kMainWindow = "suiteMainWindow";

class Policies final : public QObject
{
public:
    using QObject::QObject;

protected:
    // Always returns false, so every event still reaches its widget.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w)
            return false;
        switch (event->type()) {
        // Polish comes before a widget's first show, so Tab already moves the focus before the
        // user can press it.
        case QEvent::Polish:
            if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
                plain->setTabChangesFocus(true);
            else if (auto *rich = qobject_cast<QTextEdit *>(w))
                rich->setTabChangesFocus(true);
            break;
        case QEvent::Show:
            // A child window: any window but the program's main one, a dialog
            // (which has its own Escape) or a popup.
            if (w->isWindow() && w->windowType() == Qt::Window && !w->property(kMainWindow).toBool()
                && !qobject_cast<QDialog *>(w) && !w->findChild<QShortcut *>(kEscapeName, Qt::FindDirectChildrenOnly)) {
                // WindowShortcut: Escape works wherever the focus is inside that window.
                auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), w, w, &QWidget::close, Qt::WindowShortcut);
                escape->setObjectName(kEscapeName);
            }
            break;
        default:
            break;
        }
        return false;
    }
};

void rememberFocus(QWidget *, QWidget *now)
{
    if (!now || !isTextBox(now))
        return;
    QWidget *window = now->window();
    auto &boxes = lastTextBoxes();
    // Connected only on the window's first entry, so each window gets one cleanup connection.
    if (!boxes.contains(window))
        QObject::connect(window, &QObject::destroyed, [window] { lastTextBoxes().remove(window); });
    boxes.insert(window, now);
}

} // namespace

void installKeyboardPolicies(QApplication &app)
{
    // A static QPointer: a second call with the same application does nothing, and a new
    // application after the old one is destroyed installs the filter again.
    static QPointer<QApplication> installed;
    if (installed == &app)
        return;
    installed = &app;
    app.installEventFilter(new Policies(&app));
    QObject::connect(&app, &QApplication::focusChanged, &app, rememberFocus);
}

void markMainWindow(QWidget *window)
{
    window->setProperty(kMainWindow, true);
}

QWidget *lastTextBox(const QWidget *window)
{
    const auto found = lastTextBoxes().constFind(window);
    if (found == lastTextBoxes().cend() || !*found)
        return nullptr;
    QWidget *box = *found;
    // A box hidden within the window, for example on a page not shown, gives null.
    return box->isVisibleTo(const_cast<QWidget *>(window)) ? box : nullptr;
}

} // namespace common
