// The glossary command of a host window is enabled again when the glossary
// window closes, whichever host windows were opened, closed or opened again
// while it was open.

#include "songnotes/VRDGOU.h"
#include "songnotes/VRDMAIN.h"
#include "songnotes/program.h"
#include "verseindex/VRDGOU.h"
#include "verseindex/VRDMAIN.h"
#include "verseindex/VRDYOG.h"
#include "verseindex/program.h"

#include "support/demofolder.h"
#include "support/fakeuiservices.h"
#include "glossary/jiten.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Skips hidden windows, so a closed host window that still exists is not returned in place of the
// one just opened.
template <class W>
W *topLevel()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<W *>(w); found && found->isVisible())
            return found;
    }
    return nullptr;
}

// Finds an action child by its object name, or returns null.
QAction *command(QWidget *w, const char *name)
{
    return w->findChild<QAction *>(QString::fromLatin1(name));
}

} // namespace

class tst_GlossaryHosts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void hostOpenedLater_data();
    void hostOpenedLater();

private:
    QTemporaryDir m_data;
};

void tst_GlossaryHosts::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::makeDemoData(m_data.path(), &error), qPrintable(error));
}

void tst_GlossaryHosts::hostOpenedLater_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("reopen");   // host B closed and opened again, rather than opened later
    QTest::addColumn<bool>("closeBox"); // the glossary closed by its close box, rather than "閉じる(&Q)"
    // 2 programs times 2 times 2 give 8 rows.
    for (const char *program : {"wvrdbk62", "tavlen1_2"}) {
        for (bool reopen : {false, true}) {
            for (bool closeBox : {true, false}) {
                QTest::addRow("%s, %s, %s", program, reopen ? "reopened" : "opened later",
                              closeBox ? "close box" : "close command")
                    << QString::fromLatin1(program) << reopen << closeBox;
            }
        }
    }
}

void tst_GlossaryHosts::hostOpenedLater()
{
    QFETCH(QString, program);
    QFETCH(bool, reopen);
    QFETCH(bool, closeBox);
    testsupport::FakeUiServices ui;
    const bool verses = program == "wvrdbk62";
    const common::DataFolder folder(m_data.path());
    verseindex::Program versesProgram(folder);
    songnotes::Program songsProgram(folder);
    std::unique_ptr<QMainWindow> main;
    // host refers into whichever Program is used. Both Programs are built so the reference is
    // valid either way, and both are declared before main, so they outlive it.
    glossary::GlossaryHost &host = verses ? versesProgram.glossary : songsProgram.glossary;
    if (verses)
        main = std::make_unique<verseindex::VRDMAIN>(versesProgram);
    else
        main = std::make_unique<songnotes::VRDMAIN>(songsProgram);
    main->show();
    // Triggers NANGOU and returns the first visible window of that program's verse type, or null.
    const auto openB = [&]() -> QMainWindow * {
        command(main.get(), "NANGOU")->trigger();
        if (verses)
            return topLevel<verseindex::VRDGOU>();
        return topLevel<songnotes::VRDGOU>();
    };
    // Host A opens the glossary: the term search in wvrdbk62, the commentary window in tavlen1_2.
    QMainWindow *a = nullptr;
    if (verses) {
        command(main.get(), "YOGO")->trigger();
        a = topLevel<verseindex::VRDYOG>();
    } else {
        a = openB();
    }
    QVERIFY(a);
    QPointer<QAction> aCommand = command(a, verses ? "yogo1" : "yogo2");
    // b is opened before the glossary in every tavlen1_2 row and in the reopen rows. In the
    // wvrdbk62 opened-later rows it stays null until after the glossary opens.
    QMainWindow *b = verses && !reopen ? nullptr : openB();
    aCommand->trigger();
    QVERIFY(host.window());
    QVERIFY(!aCommand->isEnabled());
    if (reopen) {
        // Events are processed so the close finishes before a new host opens.
        b->close();
        QApplication::processEvents();
    }
    b = openB();
    QVERIFY(b);
    QPointer<QAction> bCommand = command(b, "yogo2");
    bCommand->trigger();
    QVERIFY(!bCommand->isEnabled());
    if (closeBox)
        host.window()->close();
    else
        command(host.window(), "owari")->trigger();
    // Lets the close finish, so host.window() reports null afterwards.
    QApplication::processEvents();
    QVERIFY(!host.window());
    QVERIFY(bCommand && bCommand->isEnabled());
    // aCommand may have been destroyed along with its window, hence the QPointer and this check.
    if (aCommand)
        QVERIFY(aCommand->isEnabled());
    // Every parentless top level except main is deleted, and QPointer guards against windows
    // already deleted by others.
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != main.get() && !w->parentWidget())
            windows << w;
    }
    qDeleteAll(windows);
}

QTEST_MAIN(tst_GlossaryHosts)
#include "tst_glossaryhosts.moc"
