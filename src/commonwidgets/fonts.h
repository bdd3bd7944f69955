#pragma once

#include <QFont>
#include <QString>

namespace common {

inline const QString kGothicFamily = QStringLiteral("ＭＳ ゴシック");
inline const QString kMinchoFamily = QStringLiteral("ＭＳ 明朝");

// Maps the two Japanese families to installed fonts whose half-width
// characters are exactly half as wide, so that columns of text line up.
// Call once after the application object exists.
// Also installs the one menu font (installMenuFont()).
void installFontSubstitutions();

// The font of every menu bar and menu, whatever font their window uses.
QFont menuFont();
void installMenuFont();

// Fonts named explicitly, so that shared ideographs take Japanese forms
// whatever the locale; the size is at 100 % and grows with the zoom.
QFont gothicFont(qreal pointSize = 11);
QFont minchoFont(qreal pointSize = 11);

} // namespace common
