// The walk through every window that pictures and layout checks share.

#include "crosssearch/crosswindow.h"
#include "scenes/scenes.h"

#include "biography/KORVANMAIN.h"
#include "doctrine/KORVANMAIN.h"
#include "glossaryapp/KORVANMAIN.h"
#include "directions/pellor_main.h"
#include "songnotes/VRDGOU.h"
#include "songnotes/VRDMAIN.h"
#include "songnotes/VRDPAGE.h"
#include "songnotes/program.h"
#include "glossary/glossaryhost.h"
#include "glossary/jiten.h"

#include "verseindex/VRDGOU.h"
#include "verseindex/VRDKAMI.h"
#include "verseindex/VRDMAIN.h"
#include "verseindex/VRDPAGE.h"
#include "verseindex/VRDYOG.h"
#include "verseindex/program.h"
#include "verseindex/vrdromj.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTreeView>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>

namespace scenes {

namespace {

// The visitor and data folder of the walk in progress. visitAll sets both before the first grab
// function runs and clears them after the last, so save and the grab functions may dereference
// them only while that call is running.
const Visit *g_visit = nullptr;
const common::DataFolder *g_folder = nullptr;

// Every picture goes through here. The window is shown and pending events are processed, so that
// layout and painting are done before the visitor sees it.
void save(QWidget *window, const QString &name)
{
    window->show();
    QApplication::processEvents();
    (*g_visit)(window, name);
}

template <class W>
W *find(const char *name)
{
    // Finds a window that an action opened as its own top-level widget, by object name. Only
    // visible ones count, so a window closed earlier under the same name is passed over. The
    // result is null when nothing matches or the match is not a W, and every caller checks for
    // that.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return qobject_cast<W *>(w);
    }
    return nullptr;
}

void grabGlossary()
{
    // The glossary is opened through its host on a throwaway parent widget, with the term set
    // before open is called.
    glossary::GlossaryHost host{*g_folder, glossary::JitenConfig()};
    QWidget hostWindow;
    host.glossaryTerm = QStringLiteral("光");
    host.open(&hostWindow, nullptr, QString());
    glossary::jiten *w = host.window();
    // The second row is chosen only when the list holds more than two rows. It is selected both in
    // the list and in the window's view.
    if (auto *list = w->findChild<QListWidget *>(QStringLiteral("List1")); list && list->count() > 2) {
        list->setCurrentRow(1);
        w->view()->selectEntry(1);
    }
    save(w, QStringLiteral("jiten"));
    // The window the host handed out is deleted here, once its picture is taken.
    delete w;
}

void grabVerseIndex()
{
    // Each part of the verse index is opened from a menu item of the main window and looked up by
    // name. It is then pictured and closed before the next item is triggered, so only the main
    // window stays open to the end.
    verseindex::Program program(*g_folder);
    verseindex::VRDMAIN main(program);
    main.showMaximized();
    save(&main, QStringLiteral("wvrdbk62-VRDMAIN"));
    main.item("VRDBK")->trigger();
    if (auto *page = find<verseindex::VRDPAGE>("VRDPAGE")) {
        page->showCommentary(2);
        save(page, QStringLiteral("wvrdbk62-VRDPAGE"));
        page->close();
    }
    main.item("RVRDBK")->trigger();
    if (auto *romaji = find<verseindex::vrdromj>("vrdromj")) {
        save(romaji, QStringLiteral("wvrdbk62-vrdromj"));
        romaji->close();
    }
    main.item("NANGOU")->trigger();
    if (auto *lookup = find<verseindex::VRDGOU>("VRDGOU")) {
        // All three actions are checked first, and then three actions are triggered in this order;
        // the picture shows the state that leaves.
        for (const char *name : {"H_KANJI", "H_ROMAJI", "H_EIGO"})
            lookup->findChild<QAction *>(QString::fromLatin1(name))->setChecked(true);
        lookup->findChild<QAction *>(QStringLiteral("H_KANJI"))->trigger();
        lookup->findChild<QAction *>(QStringLiteral("G_JIGAMEN"))->trigger();
        lookup->findChild<QAction *>(QStringLiteral("H_EIGO"))->trigger();
        save(lookup, QStringLiteral("wvrdbk62-VRDGOU"));
        lookup->close();
    }
    main.item("YOGO")->trigger();
    if (auto *search = find<verseindex::VRDYOG>("VRDYOG")) {
        search->findChild<QAction *>(QStringLiteral("Y_DIR"))->trigger();
        // The folder window opened from the search window is pictured and closed before the search
        // runs.
        if (auto *folder = find<QMainWindow>("FILEDIR")) {
            folder->findChild<QAction *>(QStringLiteral("SANSYO"))->trigger();
            save(folder, QStringLiteral("wvrdbk62-FILEDIR"));
            folder->close();
        }
        search->findChild<QAction *>(QStringLiteral("K_GEN"))->trigger();
        auto *box = search->findChild<QLineEdit *>(QStringLiteral("Text1"));
        box->setText(QStringLiteral("こころざし"));
        // The search is called directly after the text is set, and the first hit is selected, so
        // the picture shows a list with a chosen hit.
        search->yogo_kensaku();
        search->selectHit(0);
        save(search, QStringLiteral("wvrdbk62-VRDYOG"));
        search->close();
    }
    main.item("KAMISHIMO")->trigger();
    if (auto *kana = find<verseindex::VRDKAMI>("VRDKAMI")) {
        kana->choose(verseindex::Half::Upper, 202);
        save(kana, QStringLiteral("wvrdbk62-VRDKAMI"));
        kana->close();
    }
    main.item("MANYUARU")->trigger();
    // The manual appears inside the main window, so the same window is saved once more under
    // another name.
    save(&main, QStringLiteral("wvrdbk62-manual"));
}

void grabGlossaryProgram()
{
    glossaryapp::KORVANMAIN window(*g_folder);
    save(&window, QStringLiteral("wendik30-title"));
    window.findChild<QAction *>(QStringLiteral("honbun1"))->trigger();
    auto *box = window.findChild<QLineEdit *>(QStringLiteral("Text3"));
    box->setText(QStringLiteral("灯火"));
    // Emitting returnPressed runs whatever is connected to the box's Enter signal, without a key
    // event.
    Q_EMIT box->returnPressed();
    auto *list = window.findChild<QListWidget *>(QStringLiteral("List1"));
    if (list->count() > 1) {
        list->setCurrentRow(1);
        // setCurrentRow alone does not emit clicked, so the click is emitted by hand to open the
        // second hit.
        Q_EMIT list->clicked(list->model()->index(1, 0));
    }
    save(&window, QStringLiteral("wendik30-fulltext"));
}

// Unlike the glossary program, this sends a real Return key press, so the box's own key handling
// runs. The template keyword is needed because the window's type depends on W. The first hit is
// clicked only if the list has one.
template <class W>
void searchAndShow(W &window, const char *view, const QString &term, const QString &name, const char *list)
{
    window.template findChild<QAction *>(QString::fromLatin1(view))->trigger();
    auto *box = window.template findChild<QLineEdit *>(QStringLiteral("Text1"));
    box->setText(term);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(box, &enter);
    auto *hits = window.template findChild<QListWidget *>(QString::fromLatin1(list));
    if (hits->count() > 0) {
        hits->setCurrentRow(0);
        Q_EMIT hits->clicked(hits->model()->index(0, 0));
    }
    save(&window, name);
}

void grabBooks()
{
    {
        // Each book window lives in its own block, so it is destroyed before the next program's
        // window is built.
        biography::KORVANMAIN window(*g_folder);
        save(&window, QStringLiteral("Lumo35-title"));
        searchAndShow(window, "brelinserch", QStringLiteral("旅立ち"), QStringLiteral("Lumo35-biography"), "List3");
        searchAndShow(window, "SERCH", QStringLiteral("旅人"), QStringLiteral("Lumo35-anecdotes"), "List1");
        window.findChild<QAction *>(QStringLiteral("BRELINITIRAN"))->trigger();
        save(&window, QStringLiteral("Lumo35-wholebook"));
        window.findChild<QAction *>(QStringLiteral("MANYUAL"))->trigger();
        save(&window, QStringLiteral("Lumo35-manual"));
    }
    {
        doctrine::KORVANMAIN window(*g_folder);
        save(&window, QStringLiteral("rimdal22-title"));
        searchAndShow(window, "brelinserch", QStringLiteral("感謝"), QStringLiteral("rimdal22-search"), "List3");
        window.findChild<QAction *>(QStringLiteral("MANYUAL"))->trigger();
        save(&window, QStringLiteral("rimdal22-manual"));
    }
}

void grabDirections()
{
    directions::pellor_main window(*g_folder);
    window.show();
    save(&window, QStringLiteral("pellor4_2-title"));
    window.findChild<QAction *>(QStringLiteral("START1"))->trigger();
    auto *box = window.findChild<QLineEdit *>(QStringLiteral("Text3"));
    box->setText(QStringLiteral("普請の伺い"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(box, &enter);
    // List1 is read as a plain item view here, so the row count comes from its model.
    auto *hits = window.findChild<QAbstractItemView *>(QStringLiteral("List1"));
    if (hits->model()->rowCount() > 0)
        Q_EMIT hits->clicked(hits->model()->index(0, 0));
    save(&window, QStringLiteral("pellor4_2-search"));
    window.findChild<QAction *>(QStringLiteral("ITIRAN"))->trigger();
    save(&window, QStringLiteral("pellor4_2-onepage"));
    window.findChild<QAction *>(QStringLiteral("modoru"))->trigger();
    // Three actions are triggered in this order before the picture of the registered state.
    window.findChild<QAction *>(QStringLiteral("touroku"))->trigger();
    window.findChild<QAction *>(QStringLiteral("t_hyojii"))->trigger();
    save(&window, QStringLiteral("pellor4_2-registered"));
    auto *files = window.findChild<QListWidget *>(QStringLiteral("File2"));
    if (files->count() > 0)
        Q_EMIT files->clicked(files->model()->index(0, 0));
    save(&window, QStringLiteral("pellor4_2-registered-file"));
    window.findChild<QAction *>(QStringLiteral("DIRCTR1"))->trigger();
    if (auto *settingsWindow = find<QMainWindow>("FILEDIR")) {
        save(settingsWindow, QStringLiteral("pellor4_2-settings"));
        settingsWindow->close();
    }
    window.findChild<QAction *>(QStringLiteral("SETUMEI"))->trigger();
    save(&window, QStringLiteral("pellor4_2-manual"));
    // Deletes the .pld file named after the search term from the current working directory; if it
    // is absent, nothing happens.
    QFile::remove(QStringLiteral("普請の伺い.pld"));
}

void grabSongs()
{
    songnotes::Program program(*g_folder);
    songnotes::VRDMAIN main(program);
    main.showMaximized();
    save(&main, QStringLiteral("tavlen1_2-VRDMAIN"));
    // The page viewer is built on its own on the same Program and moved two pages on before its
    // commentary is shown.
    songnotes::VRDPAGE viewer(program);
    viewer.showMaximized();
    viewer.next();
    viewer.next();
    viewer.findChild<QAction *>(QStringLiteral("kaisetsu"))->trigger();
    save(&viewer, QStringLiteral("tavlen1_2-VRDPAGE"));
    viewer.close();
    main.findChild<QAction *>(QStringLiteral("NANGOU"))->trigger();
    if (auto *lookup = find<QMainWindow>("VRDGOU")) {
        save(lookup, QStringLiteral("tavlen1_2-VRDGOU"));
        lookup->close();
    }
    main.findChild<QAction *>(QStringLiteral("MANYUARU"))->trigger();
    save(&main, QStringLiteral("tavlen1_2-manual"));
}

} // namespace

void grabCrossSearch()
{
    // The cross search gets a read-only copy of the folder.
    crosssearch::CrossWindow window(g_folder->readingOnly());
    save(&window, QStringLiteral("oudan-title"));
    auto *box = window.findChild<QLineEdit *>(QStringLiteral("Text1"));
    box->setText(QStringLiteral("井戸"));
    Q_EMIT box->returnPressed();
    QElapsedTimer waited;
    waited.start();
    // Waits up to 20 seconds for the search to finish, blocking in the event loop for at most 50
    // ms at a time so that its results can arrive. At the limit the picture is taken anyway.
    while (window.isSearching() && waited.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    auto *tree = window.findChild<QTreeView *>(QStringLiteral("Tree1"));
    const QModelIndex current = tree->currentIndex();
    // Moves the current item two rows below the current one, under the same parent and in column
    // 0.
    if (current.isValid())
        tree->setCurrentIndex(current.sibling(current.row() + 2, 0));
    save(&window, QStringLiteral("oudan-search"));
}

void visitAll(const common::DataFolder &folder, const Visit &visit)
{
    g_folder = &folder;
    g_visit = &visit;
    // The programs are walked in this fixed order, each window destroyed when its function
    // returns.
    grabGlossary();
    grabVerseIndex();
    grabGlossaryProgram();
    grabBooks();
    grabDirections();
    grabSongs();
    grabCrossSearch();
    // Cleared so that no pointer outlives the folder and visitor passed in.
    g_visit = nullptr;
    g_folder = nullptr;
}

} // namespace scenes
