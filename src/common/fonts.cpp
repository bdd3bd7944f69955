#include "fonts.h"

#include <QApplication>
#include <QStringList>

namespace common {

void installFontSubstitutions()
{
    QFont::insertSubstitutions(kGothicFamily,
                               {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
                                QStringLiteral("Noto Sans Mono CJK JP")});
    QFont::insertSubstitutions(kMinchoFamily,
                               {QStringLiteral("IPAMincho"), QStringLiteral("IPA明朝"),
                                QStringLiteral("Noto Serif CJK JP")});
    QApplication::setFont(gothicFont(QApplication::font().pointSizeF()));
}

QFont gothicFont(qreal pointSize)
{
    QFont font(kGothicFamily);
    font.setPointSizeF(pointSize);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

QFont minchoFont(qreal pointSize)
{
    QFont font(kMinchoFamily);
    font.setPointSizeF(pointSize);
    font.setStyleHint(QFont::Serif);
    return font;
}

} // namespace common
