// Every list whose click shows or chooses something: moving to a row with the
// keyboard shows what a click on that row shows, and the command that acts on
// the shown row (delete, export, next occurrence, related term) acts on it.

#include "biography/KORVANMAIN.h"
#include "doctrine/KORVANMAIN.h"
#include "glossaryapp/KORVANMAIN.h"
#include "directions/pellor_main.h"
#include "verseindex/VRDYOG.h"
#include "verseindex/program.h"

#include "settings/FILEDIR.h"
#include "settings/editorsettings.h"
#include "settings/foldersetting.h"
#include "glossary/glossaryhost.h"
#include "settings/initial/FILEDIR.h"

#include "commonwidgets/keyboard.h"
#include "support/demofolder.h"
#include "support/fakeuiservices.h"
#include "support/widgetdriver.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using testsupport::child;
using testsupport::trigger;

// Appends the selected text and where the selection starts, so two views with the same text but a
// different highlight compare unequal, as in "ab ab [ab@3]".
QString boxText(QObject *w, const char *name)
{
    auto *box = child<QPlainTextEdit>(w, name);
    return box->toPlainText() + QStringLiteral(" [") + box->textCursor().selectedText() + QStringLiteral("@")
        + QString::number(box->textCursor().selectionStart()) + QStringLiteral("]");
}

QString items(QAbstractItemView *list)
{
    // Rows joined with "|" give one string that can be compared, so a deleted or added row changes
    // it.
    return testsupport::rowTexts(list).join(u'|');
}

// The files of a folder with their contents, and the folder emptied.
QString takeFiles(const QString &folder)
{
    // Names are sorted before reading so the result does not depend on the order the folder lists
    // them in; each file is removed after reading, so the keyboard run starts with the same empty
    // export folder the mouse run had.
    QString out;
    QDirIterator it(folder, QDir::Files);
    QStringList names;
    while (it.hasNext())
        names << it.next();
    names.sort();
    for (const QString &name : names) {
        QFile f(name);
        f.open(QIODevice::ReadOnly);
        out += QFileInfo(name).fileName() + ":" + QString::fromLatin1(f.readAll().toHex()) + ";";
        f.close();
        QFile::remove(name);
    }
    return out;
}

// One list under test: its window, the list, what it shows for the row
// chosen, and the command acting on that row.
struct Subject
{
    // Owns the windows: list and both functions point into these objects, so they must not be used
    // after the Subject is destroyed. act is left empty for lists with no command.
    std::vector<std::unique_ptr<QObject>> owned;
    QAbstractItemView *list = nullptr;
    std::function<QString()> shown;
    std::function<QString()> act;
};

Subject directionsHits(const QString &out, const QString &data)
{
    Subject s;
    auto *w = new directions::pellor_main(common::DataFolder(data));
    s.owned.emplace_back(w);
    w->show();
    trigger(w, "START1");
    testsupport::enterText(child<QLineEdit>(w, "Text3"), QStringLiteral("伺い"));
    s.list = child<QAbstractItemView>(w, "List1");
    s.shown = [w] { return boxText(w, "Text1"); };
    // Exports the chosen hit, then deletes its row, and returns both the file written and the rows
    // left, so a wrong row shows up in either part.
    s.act = [out, w] {
        trigger(w, "kakidasi");
        trigger(w, "delete1");
        return takeFiles(out) + items(child<QAbstractItemView>(w, "List1"));
    };
    return s;
}

Subject registeredFiles(const QString &, const QString &data)
{
    Subject s;
    // Three registered files, each with a body line naming the file, so every row shows a
    // different entry.
    for (const char *file : {"甲.pld", "乙.pld", "丙.pld"}) {
        QFile f(QDir(data).filePath(QString::fromUtf8(file)));
        f.open(QIODevice::WriteOnly);
        f.write("first\r\nsecond\r\n\r\nbody " + QByteArray(file) + "\r\n\r\n/\r\n\r\n");
    }
    auto *w = new directions::pellor_main(common::DataFolder(data));
    s.owned.emplace_back(w);
    w->show();
    // Opens the list of registered files; the view then shows the label and the entries of the
    // file chosen.
    trigger(w, "t_hyojii");
    s.list = child<QAbstractItemView>(w, "File2");
    s.shown = [w] { return child<QLabel>(w, "Label3")->text() + items(child<QAbstractItemView>(w, "List1")); };
    return s;
}

Subject verseHits(const QString &, const QString &data)
{
    Subject s;
    // Created with new because the window keeps a reference to it; it is deleted through the
    // destroyed signal below once the window goes.
    auto *p = new verseindex::Program(common::DataFolder(data));
    p->module.set_kanji_numerals();
    p->module.load_kaisetu();
    p->module.set_verse_serial();
    auto *w = new verseindex::VRDYOG(*p, nullptr);
    s.owned.emplace_back(w);
    w->show();
    trigger(w, "K_ROMAJI");
    testsupport::enterText(child<QLineEdit>(w, "Text1"), "kokoro");
    s.list = child<QAbstractItemView>(w, "List1");
    s.shown = [w] { return boxText(w, "Text2") + child<QLabel>(w, "Label3")->text(); };
    // Deletes the chosen hit and returns the rows left.
    s.act = [w] {
        trigger(w, "HENSYU_SAKJYO");
        return items(child<QAbstractItemView>(w, "List1"));
    };
    // The program outlives its window.
    QObject::connect(w, &QObject::destroyed, [p] { delete p; });
    return s;
}

Subject bookHits(const QString &out, const QString &data, bool anecdotes)
{
    Subject s;
    auto *w = new biography::KORVANMAIN(common::DataFolder(data));
    s.owned.emplace_back(w);
    w->show();
    // One function serves two lists: the anecdote search with its own term and list, or the
    // biography search with List3.
    trigger(w, anecdotes ? "SERCH" : "brelinserch");
    testsupport::enterText(child<QLineEdit>(w, "Text1"), anecdotes ? QStringLiteral("旅人") : QStringLiteral("旅"));
    s.list = child<QAbstractItemView>(w, anecdotes ? "List1" : "List3");
    s.shown = [w] { return boxText(w, "RichTextBox1"); };
    if (anecdotes) {
        // Exports the chosen anecdote and returns the written files, emptying the folder.
        s.act = [out, w] {
            trigger(w, "KAKIDASI");
            return takeFiles(out);
        };
    } else {
        // Clicks Command1 and returns the box, whose selection part shows where the highlight
        // moved.
        s.act = [w] {
            child<QPushButton>(w, "Command1")->click();
            return boxText(w, "RichTextBox1");
        };
    }
    return s;
}

Subject doctrineHits(const QString &, const QString &data)
{
    Subject s;
    auto *w = new doctrine::KORVANMAIN(common::DataFolder(data));
    s.owned.emplace_back(w);
    w->show();
    trigger(w, "brelinserch");
    testsupport::enterText(child<QLineEdit>(w, "Text1"), QStringLiteral("感謝"));
    s.list = child<QAbstractItemView>(w, "List3");
    s.shown = [w] { return boxText(w, "RichTextBox1"); };
    // Clicks Command1 and returns the box, whose selection part shows where the highlight moved.
    s.act = [w] {
        child<QPushButton>(w, "Command1")->click();
        return boxText(w, "RichTextBox1");
    };
    return s;
}

Subject glossaryEntries(const QString &, const QString &data, bool related)
{
    Subject s;
    // Host and host window are owned by the Subject; the glossary window is deleted through the
    // host's destroyed signal.
    auto *host = new glossary::GlossaryHost(common::DataFolder(data), glossary::JitenConfig());
    auto *hostWindow = new QWidget;
    s.owned.emplace_back(host);
    s.owned.emplace_back(hostWindow);
    host->glossaryTerm = QStringLiteral("光");
    host->open(hostWindow, nullptr, QString());
    glossary::jiten *w = host->window();
    QObject::connect(host, &QObject::destroyed, w, [w] { delete w; });
    auto *entries = child<QAbstractItemView>(w, "List1");
    s.list = entries;
    s.shown = [w] { return boxText(w, "Text1") + items(child<QAbstractItemView>(w, "List2")); };
    if (related) {
        // An entry with three related terms or more.
        for (int row = 0; row < testsupport::rowCount(entries); ++row) {
            testsupport::clickRow(entries, row);
            auto *related = child<QAbstractItemView>(w, "List2");
            if (testsupport::rowCount(related) >= 3 && !testsupport::rowText(related, 2).isEmpty())
                break;
        }
        // From here the related list is the one under test, and what it shows is the entry list
        // followed by the text.
        s.list = child<QAbstractItemView>(w, "List2");
        s.shown = [w] { return items(child<QAbstractItemView>(w, "List1")) + boxText(w, "Text1"); };
    }
    return s;
}

Subject glossaryProgramEntries(const QString &, const QString &data)
{
    Subject s;
    auto *w = new glossaryapp::KORVANMAIN(common::DataFolder(data));
    s.owned.emplace_back(w);
    w->show();
    trigger(w, "SERCH");
    testsupport::enterText(child<QLineEdit>(w, "Text4"), QStringLiteral("光"));
    s.list = child<QAbstractItemView>(w, "List1");
    s.shown = [w] { return boxText(w, "Text1") + items(child<QAbstractItemView>(w, "List2")); };
    return s;
}

Subject folders(const QString &, const QString &data)
{
    Subject s;
    // Three subfolders give the selection list at least three rows; mkpath also succeeds when the
    // folders already exist from an earlier make.
    QDir(data).mkpath("folders/a");
    QDir(data).mkpath("folders/b");
    QDir(data).mkpath("folders/c");
    // Points the setting at the parent of the three folders, so the list opened by SANSYO shows
    // them.
    settings::writeFolderSetting(QDir(data).filePath("IRO.vdx"), QDir(data).filePath("folders"));
    auto *w = new settings::FILEDIR(common::DataFolder(data), settings::FiledirVariant::verseIndex());
    w->load();
    s.owned.emplace_back(w);
    w->show();
    trigger(w, "SANSYO");
    s.list = child<QAbstractItemView>(w, "SelectDir");
    s.shown = [w] { return child<QLineEdit>(w, "Text1")->text(); };
    return s;
}

Subject editorPrograms(const QString &, const QString &data)
{
    Subject s;
    // Reads and writes the settings file given by path, with no data folder.
    auto *w = new settings::initial::FILEDIR(QDir(data).filePath("DIR.PEL"), nullptr);
    s.owned.emplace_back(w);
    w->show();
    s.list = child<QAbstractItemView>(w, "File1");
    s.shown = [w] { return child<QLabel>(w, "Label3")->text(); };
    return s;
}

// The lists under test: the row a test clicks and how the list is made.
struct ListCase
{
    const char *name;
    int row;
    // Builds a fresh Subject on each call, so every click starts from the same untouched window.
    std::function<Subject(const QString &out, const QString &data)> make;
};

const std::vector<ListCase> &listCases()
{
    using namespace std::placeholders;
    // Built once and shared. Every row here is at least 1, because keyboardAsMouse starts one row
    // above it and keyboardWalk needs rows 0 and 1; std::bind fixes the bool of the two-way
    // makers.
    static const std::vector<ListCase> cases = {
        {"directions hits", 2, directionsHits},
        {"registered files", 1, registeredFiles},
        {"verse hits", 4, verseHits}, // three lines a verse: the second verse
        {"anecdotes", 2, std::bind(bookHits, _1, _2, true)},
        {"biography hits", 2, std::bind(bookHits, _1, _2, false)},
        {"doctrine hits", 2, doctrineHits},
        {"glossary entries", 2, std::bind(glossaryEntries, _1, _2, false)},
        {"related terms", 2, std::bind(glossaryEntries, _1, _2, true)},
        {"glossary program entries", 2, glossaryProgramEntries},
        {"folders", 2, folders},
        {"editor programs", 2, editorPrograms},
    };
    return cases;
}

} // namespace

class tst_Lists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void keyboardAsMouse_data();
    void keyboardAsMouse();
    // keyboardWalk fetches no column; the rows are reused only for their tags.
    void keyboardWalk_data() { keyboardAsMouse_data(); }
    void keyboardWalk();

private:
    Subject make(const QString &name);
    QString out() const { return m_data.filePath("out"); }

    // One demo folder for the whole run, made in initTestCase and shared by every row.
    QTemporaryDir m_data;
    std::unique_ptr<testsupport::FakeUiServices> m_ui;
};

void tst_Lists::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::makeDemoData(m_data.path(), &error), qPrintable(error));
    QVERIFY(QDir().mkpath(out()));
    // Export folders for the biography program and the directions program both point at out, where
    // takeFiles reads.
    QVERIFY(settings::writeFolderSetting(m_data.filePath("LUMO.DIR"), out()));
    QVERIFY(settings::writeEditorSettings(m_data.filePath("DIR.PEL"), {out(), "/usr/bin/env"}));
    // One set of fake services for the whole run, so dialogs never block a row.
    m_ui = std::make_unique<testsupport::FakeUiServices>();
}

void tst_Lists::cleanupTestCase()
{
    // Released here, before the test object's members are destroyed.
    m_ui.reset();
}

Subject tst_Lists::make(const QString &name)
{
    // Looks the case up by its data tag; an unknown tag gives an empty Subject whose null list the
    // callers check or use.
    for (const ListCase &c : listCases()) {
        if (name == QLatin1String(c.name))
            return c.make(out(), m_data.path());
    }
    return {};
}

void tst_Lists::keyboardAsMouse_data()
{
    QTest::addColumn<int>("row");
    for (const ListCase &c : listCases())
        QTest::newRow(c.name) << c.row;
}

void tst_Lists::keyboardAsMouse()
{
    QFETCH(int, row);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // Each call builds a new Subject. The guard tests the row under test, not r, so even the row-0
    // run reports a list that is too short.
    const auto byMouse = [&](int r, QString *act) {
        Subject s = make(name);
        if (!s.list || testsupport::rowCount(s.list) <= row)
            return QStringLiteral("<no row %1>").arg(row);
        testsupport::clickRow(s.list, r);
        const QString shown = s.shown();
        if (act && s.act)
            *act = s.act();
        return shown;
    };
    QString actByMouse;
    // Row 0 is shown too: if it showed the same as the chosen row, the keyboard check could not
    // tell which row was chosen.
    const QString first = byMouse(0, nullptr);
    // Run second, so act has already emptied the export folder before the keyboard run exports.
    const QString clicked = byMouse(row, &actByMouse);
    QVERIFY2(!clicked.startsWith("<no row"), qPrintable(clicked));
    QVERIFY2(clicked != first, "the list's rows show the same");

    Subject s = make(name);
    testsupport::setCurrentRow(s.list, row - 1); // set by the program: chooses nothing
    s.list->setFocus();
    // Worked: for row 2 the current row is 1, and Down moves to row 2, which must show what a
    // click on row 2 showed.
    QTest::keyClick(s.list, Qt::Key_Down);
    QCOMPARE(s.shown(), clicked);
    if (s.act)
        QCOMPARE(s.act(), actByMouse);
}

// A reader with the keyboard alone: Tab into the list, ↓ chooses the first
// row and ↓ again the second, each showing what a click shows, with the
// focus kept in the list; Tab leaves every text box of the window unchanged.
void tst_Lists::keyboardWalk()
{
    // The policies act on the whole application, so key handling matches what the programs
    // install.
    common::installKeyboardPolicies(*qApp);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const auto byMouse = [&](int r) {
        Subject s = make(name);
        testsupport::clickRow(s.list, r);
        return s.shown();
    };
    const QString first = byMouse(0);
    const QString second = byMouse(1);

    Subject s = make(name);
    QWidget *window = s.list->window();
    // The window must be active for the focus and key checks to mean anything under a real window
    // system.
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    s.list->setFocus(Qt::TabFocusReason);
    // Kept to tell whether the first choice refilled the list.
    const QString rows = items(s.list);
    QTest::keyClick(s.list, Qt::Key_Down);
    QCOMPARE(s.shown(), first);
    // A choice that opens another view or fills the list anew (a registered
    // file, a related term) ends the walk there.
    if (s.list->isVisible() && items(s.list) == rows) {
        QCOMPARE(QApplication::focusWidget(), s.list);
        QTest::keyClick(s.list, Qt::Key_Down);
        QCOMPARE(s.shown(), second);
        QCOMPARE(QApplication::focusWidget(), s.list);
    }

    const auto boxes = window->findChildren<QPlainTextEdit *>();
    for (QPlainTextEdit *box : boxes) {
        // Hidden boxes are skipped; only those a reader can reach with Tab are checked.
        if (!box->isVisibleTo(window))
            continue;
        const QString before = box->toPlainText();
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != box, qPrintable(box->objectName()));
        // Tab must move the focus on without putting a tab character into the text.
        QCOMPARE(box->toPlainText(), before);
    }
}

QTEST_MAIN(tst_Lists)
#include "tst_lists.moc"
