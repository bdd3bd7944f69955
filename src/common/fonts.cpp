/*
 * Sets up the Gothic and Mincho fonts: each size is multiplied by zoomFactor(), and each family
 * falls back to the IPA and Noto fonts. An event filter on the application gives every menu bar
 * and menu the 9 point Gothic menu font when it is polished.
 */
#include "common/fonts.h"

#include "common/zoom.h"

#include <QApplication>
#include <QEvent>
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
        // Polish comes before a widget is first shown, so the font is in place before the menu is
        // laid out; returning false lets the event go on.
        if (event->type() == QEvent::Polish && (qobject_cast<QMenuBar *>(watched) || qobject_cast<QMenu *>(watched)))
            static_cast<QWidget *>(watched)->setFont(menuFont());
        return false;
    }
};

} // namespace

QFont menuFont()
{
    return gothicFont(9);
}

void installMenuFont()
{
    // The filter is made only once and is owned by the application object.
    static MenuFont *filter = nullptr;
    if (!filter) {
        filter = new MenuFont;
        filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

void installFontSubstitutions()
{
    QFont::insertSubstitutions(kGothicFamily,
                               {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
                                QStringLiteral("Noto Sans Mono CJK JP")});
    QFont::insertSubstitutions(kMinchoFamily,
                               {QStringLiteral("IPAMincho"), QStringLiteral("IPA明朝"),
                                QStringLiteral("Noto Serif CJK JP")});
    // The current size is divided by the zoom because gothicFont multiplies it back. At zoom 1.5,
    // a 12 pt font gives gothicFont(8), which is again 12 pt, so only the family and the style
    // hint change.
    QApplication::setFont(gothicFont(QApplication::font().pointSizeF() / zoomFactor()));
    installMenuFont();
}

QFont gothicFont(qreal pointSize)
{
    QFont font(kGothicFamily);
    font.setPointSizeF(pointSize * zoomFactor());
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

QFont minchoFont(qreal pointSize)
{
    QFont font(kMinchoFamily);
    font.setPointSizeF(pointSize * zoomFactor());
    font.setStyleHint(QFont::Serif);
    return font;
}

} // namespace common
