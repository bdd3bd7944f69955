/*
 * Stands in for the program's user interface services in tests. Each dialog call is recorded, and
 * its answer is taken from the front of a queue the test filled beforehand. The object installs
 * itself as the current services when it is built and installs null when it is destroyed, so it
 * must outlive every call the code under test makes. clear() resets the counters, the recorded
 * calls and most of the answer queues between steps of one test.
 */
#include "support/fakeuiservices.h"

#include <QGuiApplication>

namespace testsupport {

FakeUiServices::FakeUiServices()
{
    common::UiServices::install(this);
}

FakeUiServices::~FakeUiServices()
{
    // Installing null leaves no services installed, whatever was installed before this object.
    common::UiServices::install(nullptr);
}

void FakeUiServices::message(QWidget *, const QString &text, const QString &title, Icon icon)
{
    // busyPointer is true when any override cursor is active at the moment the message is shown.
    messages.append({text, title, icon, QGuiApplication::overrideCursor() != nullptr});
}

QString FakeUiServices::ask(QWidget *, const QString &prompt, const QString &title, const QString &)
{
    questions.append({prompt, title});
    // Answers are used in order; once the queue is empty, every further question gets an empty
    // string.
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

bool FakeUiServices::confirm(QWidget *, const QString &text, const QString &title)
{
    confirmQuestions.append({text, title});
    // An empty queue answers false, so an unprepared confirmation declines.
    return !confirmations.isEmpty() && confirmations.takeFirst();
}

QString FakeUiServices::chooseFolder(QWidget *, const QString &caption)
{
    folderCaptions.append(caption);
    return folders.isEmpty() ? QString() : folders.takeFirst();
}

void FakeUiServices::beep()
{
    ++beeps;
}

void FakeUiServices::setClipboardText(const QString &text)
{
    clipboard = text;
    ++clipboardWrites;
}

void FakeUiServices::endProgram()
{
    ++programEnds;
}

void FakeUiServices::clear()
{
    programEnds = 0;
    answers.clear();
    messages.clear();
    questions.clear();
    confirmations.clear();
    confirmQuestions.clear();
    beeps = 0;
    clipboard.clear();
    clipboardWrites = 0;
}

} // namespace testsupport
