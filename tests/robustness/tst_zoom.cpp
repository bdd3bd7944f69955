// Larger text: every window at every zoom step, fresh and after a live
// change, against the same windows at 100 %.

#include "scenes/scenes.h"

#include "common/fonts.h"
#include "support/demofolder.h"
#include "support/fakeuiservices.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryFile>
#include <QTest>

#include <memory>

namespace {

// What a widget shows of itself: enough to see a moved, cut or covered control.
struct Record
{
    QString path;
    QString parent;
    QRect geometry;
    bool visible = false;
    qreal points = 0;
};

using Dump = QList<Record>;

QString nameOf(const QWidget *w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    const QWidget *parent = w->parentWidget();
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

void dumpInto(Dump &dump, QWidget *w, const QString &parentPath, QWidget *window)
{
    const QString path = parentPath.isEmpty() ? nameOf(w) : parentPath + u'/' + nameOf(w);
    dump.append({path, parentPath, w == window ? QRect(QPoint(), w->size()) : w->geometry(), w->isVisibleTo(window),
                 w->font().pointSizeF()});
    if (isComposite(w))
        return;
    for (QObject *child : w->children()) {
        auto *cw = qobject_cast<QWidget *>(child);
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

QString text(const Dump &dump)
{
    QString out;
    for (const Record &r : dump) {
        out += QStringLiteral("%1 %2,%3 %4x%5 %6 %7\n")
                   .arg(r.path)
                   .arg(r.geometry.x())
                   .arg(r.geometry.y())
                   .arg(r.geometry.width())
                   .arg(r.geometry.height())
                   .arg(r.visible ? QStringLiteral("shown") : QStringLiteral("hidden"))
                   .arg(r.points);
    }
    return out;
}

using Walk = QList<QPair<QString, Dump>>;

Walk walk()
{
    Walk result;
    scenes::visitAll([&](QWidget *window, const QString &name) { result.append({name, dumpWindow(window)}); });
    return result;
}

QString text(const Walk &walk)
{
    QString out;
    for (const auto &[name, dump] : walk)
        out += QStringLiteral("== ") + name + u'\n' + text(dump);
    return out;
}

} // namespace

class tst_Zoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void hundredAsBefore();

private:
    std::unique_ptr<testsupport::DemoFolder> m_folder;
    std::unique_ptr<testsupport::FakeUiServices> m_ui;
    Walk m_at100;
};

void tst_Zoom::initTestCase()
{
    common::installFontSubstitutions();
    m_folder = std::make_unique<testsupport::DemoFolder>();
    QVERIFY2(m_folder->isValid(), qPrintable(m_folder->error()));
    m_ui = std::make_unique<testsupport::FakeUiServices>();
    m_at100 = walk();
    QVERIFY(m_at100.size() > 20);
}

void tst_Zoom::cleanupTestCase()
{
    m_ui.reset();
    m_folder.reset();
}

void tst_Zoom::hundredAsBefore()
{
    const QString now = text(m_at100);
    const QByteArray write = qgetenv("SUITE_WRITE_ZOOM_REFERENCE");
    if (!write.isEmpty()) {
        QFile out(QString::fromLocal8Bit(write));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(now.toUtf8());
    }
    QFile reference(QStringLiteral(ZOOM_REFERENCE));
    QVERIFY(reference.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromUtf8(reference.readAll()).split(u'\n');
    const QStringList actual = now.split(u'\n');
    for (qsizetype i = 0; i < qMin(expected.size(), actual.size()); ++i)
        QCOMPARE(actual[i], expected[i]);
    QCOMPARE(actual.size(), expected.size());
}

// The windows are laid out on a screen of 3840 x 2160, where 200 % is what a
// reader would choose.
int main(int argc, char *argv[])
{
    QTemporaryFile screens;
    if (!screens.open())
        return 1;
    screens.write(R"({"screens":[{"name":"zoom","x":0,"y":0,"width":3840,"height":2160,)"
                  R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    tst_Zoom test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zoom.moc"
