#pragma once

#include "commonwidgets/uiservices.h"

#include <QList>
#include <QStringList>

namespace testsupport {

// Answers questions from a queue and records messages, beeps and the
// clipboard; installs itself for its lifetime.
class FakeUiServices final : public common::UiServices
{
public:
    struct Message
    {
        QString text;
        QString title;
        Icon icon;
        bool busyPointer; // the hourglass was still on while the message showed
    };
    struct Question
    {
        QString prompt;
        QString title;
    };

    FakeUiServices();
    ~FakeUiServices() override;

    void message(QWidget *parent, const QString &text, const QString &title, Icon icon) override;
    QString ask(QWidget *parent, const QString &prompt, const QString &title, const QString &initial) override;
    bool confirm(QWidget *parent, const QString &text, const QString &title) override;
    QString chooseFolder(QWidget *parent, const QString &caption) override;
    void beep() override;
    void setClipboardText(const QString &text) override;
    void endProgram() override;

    // Answers given to the next questions, in order; an exhausted queue answers
    // empty (Cancel).
    QStringList answers;

    // Answers to the next yes-or-no questions; an exhausted queue answers no.
    QList<bool> confirmations;
    QList<Question> confirmQuestions;

    // Folders picked by the next folder dialogs; an exhausted queue cancels.
    QStringList folders;
    QStringList folderCaptions;

    QList<Message> messages;
    QList<Question> questions;
    int beeps = 0;
    QString clipboard;
    int clipboardWrites = 0;
    int programEnds = 0;

    void clear();
};

} // namespace testsupport
