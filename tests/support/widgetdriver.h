#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QLineEdit;

namespace testsupport {

// The child of `w` with that object name, or null.
template <class T>
T *child(QObject *w, const char *name)
{
    return w->findChild<T *>(QString::fromLatin1(name));
}
// Triggers the command of `w` with that name; a test names only commands
// that are there, so a missing one ends the run with its name.
void trigger(QObject *w, const char *name);
// Triggers the command when `w` has it (walks that try every command).
void triggerIfThere(QObject *w, const char *name);

// A mouse click on row `row` of a list, scrolled into view first.
void clickRow(QAbstractItemView *list, int row);

// A list's rows as a reader sees them, whatever kind of list it is.
int rowCount(const QAbstractItemView *list);
QString rowText(const QAbstractItemView *list, int row);
QStringList rowTexts(const QAbstractItemView *list);
int currentRow(const QAbstractItemView *list);
// The current row set as the program sets it (chooses nothing).
void setCurrentRow(QAbstractItemView *list, int row);
// Text put into a box as an input method would, then Enter.
void enterText(QLineEdit *box, const QString &text);

} // namespace testsupport
