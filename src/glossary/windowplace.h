#pragma once

#include <QSize>

namespace glossary {

// Where the glossary window stands, in twips at 100 %: its top-left corner
// on the screen, and its outer size unless a host asks for another.
constexpr int kWindowLeftTwips = 2445;
constexpr int kWindowTopTwips = 1680;
constexpr QSize kWindowOuterTwips{11055, 8595};

// How far the glossary window reaches from the screen's corner: what a host
// program's zoom limit must leave room for.
constexpr QSize windowExtentTwips(QSize outer = kWindowOuterTwips)
{
    return {kWindowLeftTwips + outer.width(), kWindowTopTwips + outer.height()};
}

} // namespace glossary
