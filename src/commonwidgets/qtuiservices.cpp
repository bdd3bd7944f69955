#include "commonwidgets/qtuiservices.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>

namespace common {
namespace {

UiServices *g_installed = nullptr;

// Prompts and messages break lines with a bare carriage return, as the
// program's texts are written; Qt's labels break at line feeds.
QString shown(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

QMessageBox::Icon toQt(UiServices::Icon icon)
{
    switch (icon) {
    case UiServices::Icon::Warning:
        return QMessageBox::Warning;
    case UiServices::Icon::Information:
        return QMessageBox::Information;
    case UiServices::Icon::Critical:
        return QMessageBox::Critical;
    case UiServices::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

UiServices &UiServices::instance()
{
    static QtUiServices qtServices;
    return g_installed ? *g_installed : qtServices;
}

void UiServices::install(UiServices *services)
{
    g_installed = services;
}

std::unique_ptr<QMessageBox> messageBox(QWidget *parent, const QString &text, const QString &title,
                                        UiServices::Icon icon)
{
    // A hidden parent has no place on screen to centre on; without one the
    // box centres on the screen.
    QWidget *owner = parent && parent->isVisible() ? parent->window() : nullptr;
    auto box = std::make_unique<QMessageBox>(toQt(icon), title.isEmpty() ? QStringLiteral(" ") : title, shown(text),
                                             QMessageBox::Ok, owner);
    // Room for the title, the caption buttons and the frame.
    const int titleWidth = QFontMetrics(QApplication::font()).horizontalAdvance(title) + 160;
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout())) {
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0,
                      1, grid->columnCount());
    }
    return box;
}

void QtUiServices::message(QWidget *parent, const QString &text, const QString &title, Icon icon)
{
    messageBox(parent, text, title, icon)->exec();
}

QString QtUiServices::ask(QWidget *parent, const QString &prompt, const QString &title, const QString &initial)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, title, shown(prompt), QLineEdit::Normal, initial, &ok);
    return ok ? answer : QString();
}

std::unique_ptr<QMessageBox> questionBox(QWidget *parent, const QString &text, const QString &title)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, title, shown(text),
                                             QMessageBox::Yes | QMessageBox::No, parent);
    box->setDefaultButton(QMessageBox::No);
    return box;
}

std::unique_ptr<QFileDialog> folderDialog(QWidget *parent, const QString &caption)
{
    auto dialog = std::make_unique<QFileDialog>(parent, caption, QDir::homePath());
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    // Qt's own dialog, in the suite's language whatever the desktop is.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setViewMode(QFileDialog::List); // names only: no columns left in English

    return dialog;
}

bool QtUiServices::confirm(QWidget *parent, const QString &text, const QString &title)
{
    return questionBox(parent, text, title)->exec() == QMessageBox::Yes;
}

QString QtUiServices::chooseFolder(QWidget *parent, const QString &caption)
{
    const auto dialog = folderDialog(parent, caption);
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
}

void QtUiServices::beep()
{
    QApplication::beep();
}

void QtUiServices::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

void QtUiServices::endProgram()
{
    // Files are never held open between commands, so nothing is left to close.
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
    // Also when the event loop has not started yet (an end during start-up).
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace common
