#include "commonwidgets/fonts.h"

#include "commonwidgets/zoomfactor.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace common {

namespace {

// Menu bars and menus take the window's font in Qt; on the platform the
// programs come from every menu has the one menu font.
class MenuFont final : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish && (qobject_cast<QMenuBar *>(watched) || qobject_cast<QMenu *>(watched)))
            static_cast<QWidget *>(watched)->setFont(menuFont());
        return false;
    }
};

// The installed fonts the two families stand for, named directly: a family
// that is not installed sends every new font through a search of the font
// configuration (3 ms of every start).
QString g_gothic;
QString g_mincho;

// The first installed substitute of a family; the family itself when none is.
QString installedFamily(const QString &family)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &candidate : QFont::substitutes(family)) {
        if (installed.contains(candidate))
            return candidate;
    }
    return family;
}

} // namespace

QFont menuFont()
{
    return gothicFont(9);
}

void installMenuFont()
{
    static MenuFont *filter = nullptr;
    if (!filter) {
        filter = new MenuFont;
        filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

void installFontSubstitutions()
{
    QFont::insertSubstitutions(
        kGothicFamily,
        {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"), QStringLiteral("Noto Sans Mono CJK JP")});
    QFont::insertSubstitutions(
        kMinchoFamily, {QStringLiteral("IPAMincho"), QStringLiteral("IPA明朝"), QStringLiteral("Noto Serif CJK JP")});
    g_gothic = installedFamily(kGothicFamily);
    g_mincho = installedFamily(kMinchoFamily);
    QApplication::setFont(gothicFont(QApplication::font().pointSizeF() / currentZoom().factor()));
    installMenuFont();
}

QFont gothicFont(qreal pointSize)
{
    QFont font(g_gothic.isEmpty() ? kGothicFamily : g_gothic);
    font.setPointSizeF(currentZoom().points(pointSize));
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

QFont minchoFont(qreal pointSize)
{
    QFont font(g_mincho.isEmpty() ? kMinchoFamily : g_mincho);
    font.setPointSizeF(currentZoom().points(pointSize));
    font.setStyleHint(QFont::Serif);
    return font;
}

} // namespace common
