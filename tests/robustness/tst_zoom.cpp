// Larger text: every window at every zoom step, fresh and after a live
// change, against the same windows at 100 %.

#include "scenes/scenes.h"

#include "biography/about.h"
#include "crosssearch/about.h"
#include "directions/about.h"
#include "doctrine/about.h"
#include "glossaryapp/about.h"
#include "songnotes/about.h"
#include "verseindex/about.h"

#include "glossary/glossaryview.h"
#include "glossary/jiten.h"

#include "commonwidgets/fonts.h"
#include "commonwidgets/verticallabel.h"
#include "commonwidgets/twips.h"
#include "common/usersettings.h"
#include "commonwidgets/zoom.h"
#include "support/demofolder.h"
#include "support/fakeuiservices.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QScreen>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryFile>
#include <QTest>
#include <QWheelEvent>

#include <cstdlib>
#include <memory>

namespace {

// What a widget shows of itself: enough to see a moved, cut or covered control.
struct Record
{
    // Slash-joined names from the window down. Dumps are matched record by record on this path,
    // and on its parent part, in worseThan and the layout file.
    QString path;
    // Path of the parent record; empty for the window itself, which inside() then treats as having
    // no parent to leave.
    QString parent;
    QRect geometry;
    bool visible = false;
    // Point size of the widget's own font, checked against the 100 % size times the zoom percent.
    qreal points = 0;
    bool textFits = true; // a label's or button's text has the room it asks for
    QPoint windowPos;     // of the window itself, on the screen
    // How exactly its geometry is known: 'T' placed and sized in twips, 'P'
    // placed in twips and sized to its text, '-' laid out by Qt.
    char hold = '-';
};

using Dump = QList<Record>;

// Uses the object name when there is one; otherwise the class name and the index among the
// parent's children, e.g. "#QLabel.3". A widget without a parent gets index 0. Paths therefore
// match between two walks only while the children keep the same order.
QString nameOf(const QWidget *w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    const QWidget *parent = w->parentWidget();
    // children() holds every QObject child, not only widgets, so the index also counts non-widget
    // objects created before this one.
    const int index = parent ? int(parent->children().indexOf(const_cast<QWidget *>(w))) : 0;
    return QStringLiteral("#%1.%2").arg(QString::fromLatin1(w->metaObject()->className())).arg(index);
}

// The parts of a composite control (scroll bars, a line edit's buttons)
// belong to the control and follow its size.
bool isComposite(const QWidget *w)
{
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QMenuBar *>(w);
}

// Only labels without word wrap that have text, vertical labels and buttons are judged; every
// other widget counts as fitting. A judged widget fits when its size hint is no wider and no
// taller than its current size.
bool textFits(const QWidget *w)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    const bool hasText = (label && !label->wordWrap() && !label->text().isEmpty())
        || qobject_cast<const common::VerticalLabel *>(w) || qobject_cast<const QAbstractButton *>(w);
    const QSize hint = w->sizeHint();
    return !hasText || (hint.width() <= w->width() && hint.height() <= w->height());
}

// Depth-first, parent before children, so the order of records is the order of the widget tree.
// The window records its size at the origin and its screen position separately, because moving a
// window must not count as moving its contents. Children keep their geometry relative to their
// parent. Visibility is taken relative to the window.
void dumpInto(Dump &dump, QWidget *w, const QString &parentPath, QWidget *window)
{
    const QString path = parentPath.isEmpty() ? nameOf(w) : parentPath + u'/' + nameOf(w);
    const common::TwipsHold hold = common::twipsHold(w);
    dump.append({path, parentPath, w == window ? QRect(QPoint(), w->size()) : w->geometry(), w->isVisibleTo(window),
                 w->font().pointSizeF(), textFits(w), w == window ? w->pos() : QPoint(),
                 hold == common::TwipsHold::PlaceAndSize ? 'T'
                     : hold == common::TwipsHold::Place  ? 'P'
                                                         : '-'});
    // A composite control is recorded, but its internal children are not, since their layout
    // belongs to Qt's style rather than to the program.
    if (isComposite(w))
        return;
    for (QObject *child : w->children()) {
        auto *cw = qobject_cast<QWidget *>(child);
        // Separate windows such as popups, and children Qt names "qt_…", stay out of the dump.
        if (cw && !cw->isWindow() && !cw->objectName().startsWith(QLatin1String("qt_")))
            dumpInto(dump, cw, path, window);
    }
}

Dump dumpWindow(QWidget *window)
{
    Dump dump;
    dumpInto(dump, window, QString(), window);
    return dump;
}

// One line per record: "path x,y wxh shown|hidden points hold". textFits and windowPos are not
// written; parseLine reads this exact format back.
QString text(const Dump &dump)
{
    QString out;
    for (const Record &r : dump) {
        out += QStringLiteral("%1 %2,%3 %4x%5 %6 %7 %8\n")
                   .arg(r.path)
                   .arg(r.geometry.x())
                   .arg(r.geometry.y())
                   .arg(r.geometry.width())
                   .arg(r.geometry.height())
                   .arg(r.visible ? QStringLiteral("shown") : QStringLiteral("hidden"))
                   .arg(r.points)
                   .arg(QLatin1Char(r.hold));
    }
    return out;
}

using Walk = QList<QPair<QString, Dump>>;

// visitAll opens each window in each of its states. The dump is taken inside the callback while
// the window is open, then `also` runs on the same open window. Results follow visit order, and
// liveChange relies on that to pair its indices with a fresh walk.
Walk walk(const common::DataFolder &folder, const std::function<void(QWidget *, const QString &)> &also = {})
{
    Walk result;
    scenes::visitAll(folder, [&](QWidget *window, const QString &name) {
        result.append({name, dumpWindow(window)});
        if (also)
            also(window, name);
    });
    return result;
}

// Compares each of the four edges separately, allowing one pixel on each.
bool near(const QRect &a, const QRect &b)
{
    return qAbs(a.left() - b.left()) <= 1 && qAbs(a.top() - b.top()) <= 1 && qAbs(a.right() - b.right()) <= 1
        && qAbs(a.bottom() - b.bottom()) <= 1;
}

// The widgets of `actual` that differ from `expected` (edges one pixel apart
// are the same: a length worked out from the window's size in twips may round
// either way), each with what was expected.
QString differences(const Dump &actual, const Dump &expected)
{
    QString out;
    // Walks to the longer dump; QList::value gives a default Record past the end, whose empty path
    // shows up as a difference.
    for (qsizetype i = 0; i < qMax(actual.size(), expected.size()); ++i) {
        const Record a = actual.value(i), e = expected.value(i);
        if (a.path != e.path || a.visible != e.visible || !qFuzzyCompare(a.points, e.points)
            || !near(a.geometry, e.geometry))
            out += QStringLiteral("  %1    expected %2").arg(text(Dump{a}), text(Dump{e}));
        // Only record 0 is a window, and only its screen position is compared, with up to 2 pixels
        // of Manhattan distance.
        if (i == 0 && (a.windowPos - e.windowPos).manhattanLength() > 2)
            out += QStringLiteral("  window at %1,%2, expected at %3,%4\n")
                       .arg(a.windowPos.x())
                       .arg(a.windowPos.y())
                       .arg(e.windowPos.x())
                       .arg(e.windowPos.y());
    }
    return out;
}

// A record whose parent is not in the map, which means the window itself, counts as inside. The
// parent's rectangle is placed at the origin because child geometry is relative to the parent.
bool inside(const Record &r, const QHash<QString, Record> &byPath)
{
    const auto parent = byPath.constFind(r.parent);
    return parent == byPath.cend() || QRect(QPoint(), parent->geometry.size()).contains(r.geometry);
}

// What a zoomed window does worse than the same window at 100 %: a control
// that leaves its parent, covers a sibling, or keeps its font size.
QStringList worseThan(const Dump &zoomed, const Dump &at100, int percent)
{
    QStringList problems;
    // The checks below pair records by index, so a different count ends the comparison with a
    // single problem.
    if (zoomed.size() != at100.size())
        return {QStringLiteral("%1 widgets instead of %2").arg(zoomed.size()).arg(at100.size())};
    QHash<QString, Record> zoomedByPath, byPath100;
    for (const Record &r : zoomed)
        zoomedByPath.insert(r.path, r);
    for (const Record &r : at100)
        byPath100.insert(r.path, r);
    for (qsizetype i = 0; i < zoomed.size(); ++i) {
        const Record &z = zoomed[i];
        const Record &h = at100[i];
        if (z.path != h.path)
            return {QStringLiteral("%1 where %2 was").arg(z.path, h.path)};
        // A widget hidden at either zoom is not judged, and neither is its pairing as the first of
        // two siblings.
        if (!z.visible || !h.visible)
            continue;
        // Each check reports only what became worse. A widget that already spills out, is empty or
        // cuts its text at 100 % is not blamed again.
        if (inside(h, byPath100) && !inside(z, zoomedByPath))
            problems << QStringLiteral("%1 leaves its parent").arg(z.path);
        if (!h.geometry.isEmpty() && z.geometry.isEmpty())
            problems << QStringLiteral("%1 has no room left").arg(z.path);
        if (h.textFits && !z.textFits)
            problems << QStringLiteral("%1 cuts its text").arg(z.path);
        // The expected size scales exactly. For example, 12 pt at 150 % must be 18 pt, within
        // 0.01.
        if (qAbs(z.points - h.points * percent / 100.0) > 0.01)
            problems
                << QStringLiteral("%1: %2 pt, not %3 pt").arg(z.path).arg(z.points).arg(h.points * percent / 100.0);
        // Each pair of visible siblings is checked once, against later siblings only. An overlap
        // counts only when the same pair did not overlap at 100 %.
        for (qsizetype j = i + 1; j < zoomed.size(); ++j) {
            const Record &z2 = zoomed[j];
            const Record &h2 = at100[j];
            if (z2.parent != z.parent || !z2.visible || !h2.visible)
                continue;
            if (z.geometry.intersects(z2.geometry) && !h.geometry.intersects(h2.geometry))
                problems << QStringLiteral("%1 covers %2").arg(z.path, z2.path);
        }
    }
    return problems;
}

// The largest step the program of a scene allows on this screen (the
// glossary window belongs to the verse index here).
int largestStepFor(const QString &scene)
{
    // Scene names start with the program name and a dash. The "jiten" scene belongs to the program
    // named "wvrdbk62". An unknown scene gives 0, which zoomed() rejects.
    for (const common::ProgramInfo &info :
         {verseindex::about(), songnotes::about(), directions::about(), biography::about(), doctrine::about(),
          glossaryapp::about(), crosssearch::about()}) {
        if (scene.startsWith(info.name + u'-') || (scene == QLatin1String("jiten") && info.name == "wvrdbk62"))
            return common::largestZoomFor(info.largestLayoutTwips);
    }
    return 0;
}

// Each window is written as a "== name" header line followed by its records.
QString text(const Walk &walk)
{
    QString out;
    for (const auto &[name, dump] : walk)
        out += QStringLiteral("== ") + name + u'\n' + text(dump);
    return out;
}

// What the layout at 100 % depends on besides the code: Qt and the fonts
// (the width of a few characters in each family).
QStringList makers()
{
    // Describes a font by the family actually resolved, its point size, and the pixel width of a
    // short sample string. A change in any of these can move text-sized layout.
    const auto font = [](const QFont &f) {
        return QStringLiteral("%1 (「永あA1」 at %2 pt: %3 px)")
            .arg(QFontInfo(f).family())
            .arg(f.pointSizeF())
            .arg(QFontMetrics(f).horizontalAdvance(QStringLiteral("永あA1")));
    };
    // Lines start with '#' so that hundredAsBefore can tell them apart from the layout lines in
    // the reference.
    return {QStringLiteral("# Qt %1").arg(QString::fromLatin1(qVersion())),
            QStringLiteral("# Gothic: ") + font(common::gothicFont(12)),
            QStringLiteral("# Mincho: ") + font(common::minchoFont(12))};
}

// One line of the layout: path, place, size, shown, points, hold.
struct LayoutLine
{
    QString path;
    QRect geometry;
    // Compared as plain text, so any change in visibility, point size or hold makes the line
    // differ.
    QString rest; // shown, points and hold, compared as they are
    char hold = '-';
    bool valid = false;
};

// Splits on spaces and counts fields from the end, so a path containing spaces still parses. At
// least six fields are needed: the path, place, size, shown, points and hold. Anything shorter,
// such as a "== name" header, comes back invalid.
LayoutLine parseLine(const QString &line)
{
    LayoutLine l;
    const QStringList parts = line.split(u' ');
    if (parts.size() < 6)
        return l;
    const QStringList place = parts[parts.size() - 5].split(u',');
    const QStringList size = parts[parts.size() - 4].split(u'x');
    if (place.size() != 2 || size.size() != 2)
        return l;
    l.path = parts.mid(0, parts.size() - 5).join(u' ');
    l.geometry = QRect(place[0].toInt(), place[1].toInt(), size[0].toInt(), size[1].toInt());
    l.rest = parts.mid(parts.size() - 3).join(u' ');
    // The hold is the first character of the last field.
    l.hold = parts.last().isEmpty() ? '-' : parts.last().at(0).toLatin1();
    l.valid = true;
    return l;
}

// How far what Qt lays out from the text may move when a font changes.
bool within(int was, int now)
{
    // The allowed shift is 16 pixels or a fifth of the recorded value, whichever is larger. For
    // example, a recorded 200 may move by 40, and a recorded 50 by 16.
    return std::abs(was - now) <= std::max(16, std::abs(was) / 5);
}

// Why `now` is not the layout recorded as `was`, or nothing. Exact where
// the layout is in twips; the place only for controls sized to their text;
// within a tolerance for what Qt lays out from text.
QString layoutDifference(const QString &was, const QString &now)
{
    // Identical lines, including headers and "(nothing)", match here. An invalid line can match in
    // no other way.
    if (was == now)
        return {};
    const LayoutLine a = parseLine(was);
    const LayoutLine b = parseLine(now);
    if (!a.valid || !b.valid || a.path != b.path || a.rest != b.rest)
        return QStringLiteral("is %1, was %2").arg(now, was);
    const QRect &g = a.geometry;
    const QRect &h = b.geometry;
    bool same = false;
    // The hold recorded in the reference decides the rule. 'T' must match exactly, 'P' only in its
    // top-left corner, and anything else within the tolerance on every coordinate.
    switch (a.hold) {
    case 'T':
        same = g == h;
        break;
    case 'P':
        same = g.topLeft() == h.topLeft();
        break;
    default:
        same = within(g.x(), h.x()) && within(g.y(), h.y()) && within(g.width(), h.width())
            && within(g.height(), h.height());
    }
    return same ? QString() : QStringLiteral("is %1, was %2").arg(now, was);
}

} // namespace

// The test functions run in declaration order. initTestCase captures the walk at 100 % that
// hundredAsBefore, zoomed and liveChange compare against.
class tst_Zoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void hundredAsBefore();
    void zoomed_data();
    void zoomed();
    void liveChange_data();
    void liveChange();
    void keys_data();
    void keys();
    void limitedByTheScreen();
    void glossaryWindowFitsEveryHost_data();
    void glossaryWindowFitsEveryHost();
    void remembered();

private:
    // Walks every window opened fresh at `percent` once per run and keeps the result. The zoom is
    // put back to 100 afterwards, so later tests start at 100 %.
    const Walk &freshAt(int percent);

    std::unique_ptr<testsupport::DemoFolder> m_folder;
    // Its beep count is what keys() checks.
    std::unique_ptr<testsupport::FakeUiServices> m_ui;
    // Every window at 100 %: the baseline for the zoom tests and the layout compared with the
    // reference file.
    Walk m_at100;
    QHash<int, Walk> m_fresh;
};

const Walk &tst_Zoom::freshAt(int percent)
{
    if (!m_fresh.contains(percent)) {
        common::setZoomPercent(percent);
        m_fresh.insert(percent, walk(m_folder->folder()));
        common::setZoomPercent(100);
    }
    return m_fresh[percent];
}

void tst_Zoom::initTestCase()
{
    // The font substitutions are installed before any window is opened, so the baseline and every
    // later walk use the same fonts.
    common::installFontSubstitutions();
    m_folder = std::make_unique<testsupport::DemoFolder>();
    QVERIFY2(m_folder->isValid(), qPrintable(m_folder->error()));
    m_ui = std::make_unique<testsupport::FakeUiServices>();
    m_at100 = walk(m_folder->folder());
    // The walk must have produced more than 20 windows and states.
    QVERIFY(m_at100.size() > 20);
}

void tst_Zoom::cleanupTestCase()
{
    m_ui.reset();
    m_folder.reset();
}

void tst_Zoom::hundredAsBefore()
{
    // main() sets the screen size from build settings, so this check runs only in the 3840 x 2160
    // configuration.
    if (QGuiApplication::primaryScreen()->size() != QSize(3840, 2160))
        QSKIP("the layout at 100 % was recorded on a screen of 3840 x 2160");
    const QStringList madeWith = makers();
    const QString now = madeWith.join(u'\n') + u'\n' + text(m_at100);
    // SUITE_WRITE_ZOOM_REFERENCE=FILE writes today's layout to FILE (see
    // docs/ARCHITECTURE.md).
    const QByteArray write = qgetenv("SUITE_WRITE_ZOOM_REFERENCE");
    // The new file is written before the comparison, and the test still compares against the
    // reference file named at build time.
    if (!write.isEmpty()) {
        QFile out(QString::fromLocal8Bit(write));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(now.toUtf8());
    }
    QFile reference(QStringLiteral(ZOOM_REFERENCE));
    QVERIFY(reference.open(QIODevice::ReadOnly));
    QStringList expected = QString::fromUtf8(reference.readAll()).split(u'\n');
    QStringList recordedWith;
    // The leading '#' lines are the makers of the reference. They are set aside, and they shift
    // the line numbers that are reported.
    while (!expected.isEmpty() && expected.first().startsWith(u'#'))
        recordedWith << expected.takeFirst();
    const QStringList actual = text(m_at100).split(u'\n');
    QStringList problems;
    for (qsizetype i = 0; i < qMax(expected.size(), actual.size()); ++i) {
        const QString was = expected.value(i, QStringLiteral("(nothing)"));
        const QString is = actual.value(i, QStringLiteral("(nothing)"));
        const QString difference = layoutDifference(was, is);
        if (!difference.isEmpty())
            problems << QStringLiteral("line %1: ").arg(i + 1 + recordedWith.size()) + difference;
    }
    if (problems.isEmpty())
        return;
    QString message
        = QStringLiteral("Lines that differ from the layout recorded in zoom-100.txt (%1):\n").arg(problems.size())
        + problems.join(u'\n');
    // A change of Qt or fonts is only explained in the message, as a likely cause; the failure
    // stands either way.
    if (recordedWith != madeWith) {
        message += QStringLiteral("\nThe reference was made with\n  ") + recordedWith.join(QStringLiteral("\n  "))
            + QStringLiteral("\nand this run has\n  ") + madeWith.join(QStringLiteral("\n  "))
            + QStringLiteral("\nIf the layout is right, write a new reference: SUITE_WRITE_ZOOM_REFERENCE=FILE.");
    }
    QFAIL(qPrintable(message));
}

void tst_Zoom::zoomed_data()
{
    QTest::addColumn<int>("percent");
    // Every zoom step except 100, the baseline.
    for (int step : common::kZoomSteps) {
        if (step != 100)
            QTest::addRow("%d %%", step) << step;
    }
}

void tst_Zoom::zoomed()
{
    QFETCH(int, percent);
    const Walk &fresh = freshAt(percent);
    QCOMPARE(fresh.size(), m_at100.size());
    QStringList problems;
    for (qsizetype i = 0; i < fresh.size(); ++i) {
        // Every scene must belong to a program allowing at least 100 %. Steps above that program's
        // limit on this screen are skipped.
        QVERIFY2(largestStepFor(fresh[i].first) >= 100, qPrintable(fresh[i].first));
        if (largestStepFor(fresh[i].first) < percent)
            continue; // a step this screen does not offer
        // Index i pairs the same scene in both walks, because both walks visit in the same order.
        for (const QString &p : worseThan(fresh[i].second, m_at100[i].second, percent))
            problems << fresh[i].first + QStringLiteral(": ") + p;
    }
    for (const QString &problem : problems)
        qInfo().noquote() << problem;
    QVERIFY2(problems.isEmpty(), "see the lines above");
}

void tst_Zoom::liveChange_data()
{
    // liveChange uses the same zoom steps as zoomed.
    zoomed_data();
}

// Every window, in every state of the walk, zoomed while it is open looks as
// it would have looked opened at that zoom, and back at 100 % as it was.
void tst_Zoom::liveChange()
{
    QFETCH(int, percent);
    const Walk &fresh = freshAt(percent);
    QStringList problems;
    qsizetype index = 0;
    walk(m_folder->folder(), [&](QWidget *window, const QString &name) {
        // The index is taken before the skip, so it stays aligned with the fresh walk even when
        // scenes are skipped.
        const qsizetype at = index++;
        if (largestStepFor(name) < percent)
            return;
        const Dump before = dumpWindow(window);
        // changeZoom reports whether the step was taken; a refusal here is itself a problem.
        if (!common::changeZoom(percent)) {
            problems << name + QStringLiteral(": refused");
            return;
        }
        // Processes pending events so the zoom change reaches the open window before it is dumped.
        QApplication::processEvents();
        const Dump zoomed = dumpWindow(window);
        common::changeZoom(100);
        QApplication::processEvents();
        const Dump after = dumpWindow(window);
        // Against the window opened at this zoom, one pixel of tolerance applies, plus two for the
        // window position.
        if (const QString d = differences(zoomed, fresh.value(at).second); !d.isEmpty())
            problems << name + QStringLiteral(" zoomed, against opened zoomed:\n") + d;
        // Back at 100 %, the printed layout must be identical. differences() only lists the
        // widgets that changed.
        if (text(after) != text(before))
            problems << name + QStringLiteral(" back at 100 %:\n") + differences(after, before);
    });
    for (const QString &problem : problems)
        qInfo().noquote() << problem;
    QVERIFY2(problems.isEmpty(), "see the lines above");
}

struct Press
{
    // A key of 0 stands for a wheel event with angle `delta`; 120 is one standard notch.
    int key = 0; // 0: a wheel turn of `delta`
    Qt::KeyboardModifiers modifiers;
    int delta = 0;
};

Q_DECLARE_METATYPE(QList<Press>)

void tst_Zoom::keys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<Press>>("presses");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("beeps");
    const auto ctrl = Qt::ControlModifier;
    // '+' sits on a shifted key on many layouts, so Ctrl+Shift++ and Ctrl+= both zoom in.
    QTest::newRow("Ctrl++") << 100 << QList<Press>{{Qt::Key_Plus, ctrl | Qt::ShiftModifier}} << 125 << 0;
    QTest::newRow("Ctrl+=") << 100 << QList<Press>{{Qt::Key_Equal, ctrl}} << 125 << 0;
    QTest::newRow("Ctrl+; (Japanese keyboard)") << 100 << QList<Press>{{Qt::Key_Semicolon, ctrl}} << 125 << 0;
    QTest::newRow("Ctrl++ on the keypad") << 125 << QList<Press>{{Qt::Key_Plus, ctrl | Qt::KeypadModifier}} << 150 << 0;
    QTest::newRow("Ctrl+-") << 150 << QList<Press>{{Qt::Key_Minus, ctrl}} << 125 << 0;
    QTest::newRow("Ctrl+0") << 175 << QList<Press>{{Qt::Key_0, ctrl}} << 100 << 0;
    // From 175 %, the first press reaches 200 %; the second is refused with one beep and the zoom
    // stays at 200 %.
    QTest::newRow("past 200") << 175 << QList<Press>{{Qt::Key_Plus, ctrl}, {Qt::Key_Plus, ctrl}} << 200 << 1;
    QTest::newRow("under 100") << 100 << QList<Press>{{Qt::Key_Minus, ctrl}} << 100 << 1;
    QTest::newRow("+ without Ctrl is typed") << 100 << QList<Press>{{Qt::Key_Plus, Qt::NoModifier}} << 100 << 0;
    QTest::newRow("Alt+Ctrl++ is not the zoom")
        << 100 << QList<Press>{{Qt::Key_Plus, ctrl | Qt::AltModifier}} << 100 << 0;
    QTest::newRow("wheel notch") << 100 << QList<Press>{{0, ctrl, 120}} << 125 << 0;
    // Two half notches of 60 add up to one notch, which makes one step.
    QTest::newRow("fine wheel adds up") << 100 << QList<Press>{{0, ctrl, 60}, {0, ctrl, 60}} << 125 << 0;
    // -240 is two notches back, 200 % to 150 %.
    QTest::newRow("wheel back two notches") << 200 << QList<Press>{{0, ctrl, -240}} << 150 << 0;
    QTest::newRow("wheel without Ctrl scrolls") << 100 << QList<Press>{{0, Qt::NoModifier, 120}} << 100 << 0;
}

// The keys and the wheel reach the zoom from a text box with the focus, and
// the box's own text grows with it.
void tst_Zoom::keys()
{
    QFETCH(int, from);
    QFETCH(QList<Press>, presses);
    QFETCH(int, to);
    QFETCH(int, beeps);
    // Keys and remembered use the settings name "tst_zoom"; remembered removes its stored zoom
    // before starting.
    common::installZoom(QStringLiteral("tst_zoom"), QSize());
    common::setZoomPercent(from);
    QWidget window;
    auto *box = new QLineEdit(&window);
    box->setFont(common::gothicFont(12));
    window.show();
    box->setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Beeps caused by the setup are not counted.
    m_ui->clear();
    for (const Press &p : presses) {
        if (p.key) {
            QTest::keyClick(box, Qt::Key(p.key), p.modifiers);
        } else {
            const QPoint at(5, 5);
            // Vertical angle delta only, no pixel delta, at a point inside the box.
            QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, p.delta), Qt::NoButton, p.modifiers,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(box, &wheel);
        }
    }
    // Values are read before the zoom is reset, and the reset comes before the QCOMPAREs, so a
    // failure does not leave the zoom changed for later tests.
    const int reached = common::zoomPercent();
    const qreal points = box->font().pointSizeF();
    common::changeZoom(100);
    QCOMPARE(reached, to);
    QCOMPARE(m_ui->beeps, beeps);
    // The box's 12 pt font follows the zoom; for example, 125 % gives 15 pt.
    QCOMPARE(points, 12.0 * to / 100);
}

// A layout as wide as the screen at `percent`.
QSize layoutFilling(int percent)
{
    // Converts the available screen width from pixels to twips, then shrinks it by `percent`. A
    // layout of that width fills the screen exactly at `percent`. The height of 1000 twips is not
    // what sets the limit here.
    return QSize(QGuiApplication::primaryScreen()->availableGeometry().width() * common::kTwipsPerPixel * 100 / percent,
                 1000);
}

void tst_Zoom::limitedByTheScreen()
{
    // A layout filling the screen at 175 % allows 175 %. A slightly wider one, filling it at 174
    // %, drops to the step below, 150 %.
    QCOMPARE(common::largestZoomFor(layoutFilling(175)), 175);
    QCOMPARE(common::largestZoomFor(layoutFilling(174)), 150);
    // A small layout still stops at 200 %; one too large for any step stays at 100 %.
    QCOMPARE(common::largestZoomFor(QSize(1000, 1000)), 200);
    QCOMPARE(common::largestZoomFor(QSize(100000, 100000)), 100);
    // Once installed with a layout, changeZoom refuses steps above the limit and keeps the current
    // one.
    common::installZoom(QStringLiteral("tst_zoom"), layoutFilling(175));
    QVERIFY(common::changeZoom(175));
    QVERIFY(!common::changeZoom(200));
    QCOMPARE(common::zoomPercent(), 175);
    QVERIFY(common::changeZoom(100));
    // Reinstalls with an empty size so that later tests are not held to this layout's limit.
    common::installZoom(QStringLiteral("tst_zoom"), QSize());
}

// The step chosen is there at the next start, as far as the screen holds it.
void tst_Zoom::remembered()
{
    // Removes any stored zoom so the first start begins at 100 %.
    common::userSettings(QStringLiteral("tst_zoom")).remove(QStringLiteral("zoom"));
    common::installZoom(QStringLiteral("tst_zoom"), QSize());
    QWidget window;
    auto *box = new QLineEdit(&window);
    window.show();
    box->setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Two Ctrl++ presses from 100 % give 150 %.
    QTest::keyClick(box, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(common::zoomPercent(), 150);
    // Setting 100 and installing again stands for a new start; the stored 150 % comes back.
    common::setZoomPercent(100); // a new start
    common::installZoom(QStringLiteral("tst_zoom"), QSize());
    QCOMPARE(common::zoomPercent(), 150);
    common::setZoomPercent(100);
    // The same stored 150 % is cut down to what this layout allows on the screen, 125 %.
    common::installZoom(QStringLiteral("tst_zoom"), layoutFilling(125)); // a screen that holds 125 %
    QCOMPARE(common::zoomPercent(), 125);
    // A settings name with no stored zoom starts at 100 %.
    common::installZoom(QStringLiteral("another"), QSize());
    QCOMPARE(common::zoomPercent(), 100);
    // Ctrl+0 goes back to 100 %.
    QTest::keyClick(box, Qt::Key_0, Qt::ControlModifier);
}

void tst_Zoom::glossaryWindowFitsEveryHost_data()
{
    QTest::addColumn<QSize>("layout");   // the host's largest layout
    QTest::addColumn<QSize>("glossary"); // the outer size of its glossary window
    // Row names are the programs' own names. Songnotes opens a glossary window of its own outer
    // size; the other hosts use the common one.
    QTest::newRow("wvrdbk62") << verseindex::about().largestLayoutTwips << glossary::kWindowOuterTwips;
    QTest::newRow("tavlen1_2") << songnotes::about().largestLayoutTwips << songnotes::kGlossaryOuterTwips;
    QTest::newRow("pellor4_2") << directions::about().largestLayoutTwips << glossary::kWindowOuterTwips;
    QTest::newRow("Lumo35") << biography::about().largestLayoutTwips << glossary::kWindowOuterTwips;
    QTest::newRow("rimdal22") << doctrine::about().largestLayoutTwips << glossary::kWindowOuterTwips;
}

// At the largest zoom a host allows on this screen, the glossary window it
// opens is on the screen whole.
void tst_Zoom::glossaryWindowFitsEveryHost()
{
    QFETCH(QSize, layout);
    QFETCH(QSize, glossary);
    // The host's largest step on this screen is set before the glossary window is built, so the
    // window is created already zoomed.
    const int largest = common::largestZoomFor(layout);
    common::setZoomPercent(largest);
    glossary::JitenConfig config;
    config.outerSize = glossary;
    glossary::GlossaryState state;
    glossary::jiten window(m_folder->folder(), config, state, QString());
    window.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame geometry includes the window frame. The zoom is reset before the check, so a
    // failure does not carry the zoom into later tests.
    const QRect outer = window.frameGeometry();
    common::setZoomPercent(100);
    QVERIFY2(screen.contains(outer),
             qPrintable(QStringLiteral("at %1 %: %2,%3 %4x%5 on %6x%7")
                            .arg(largest)
                            .arg(outer.x())
                            .arg(outer.y())
                            .arg(outer.width())
                            .arg(outer.height())
                            .arg(screen.width())
                            .arg(screen.height())));
}

// The windows are laid out on a screen of 3840 x 2160, where 200 % is what a
// reader would choose, and of 1920 x 1080, where the programs stop sooner.
int main(int argc, char *argv[])
{
    // The offscreen platform reads one screen of the build-chosen size, at 96 dpi with a device
    // pixel ratio of 1, from this temporary file. The environment variable must be set before
    // QApplication exists, and the file lives until main returns.
    QTemporaryFile screens;
    if (!screens.open())
        return 1;
    screens.write(QStringLiteral(R"({"screens":[{"name":"zoom","x":0,"y":0,"width":%1,"height":%2,)"
                                 R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                      .arg(ZOOM_SCREEN_WIDTH)
                      .arg(ZOOM_SCREEN_HEIGHT)
                      .toUtf8());
    screens.flush();
    // The file name is passed as the platform's configfile option.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    tst_Zoom test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zoom.moc"
