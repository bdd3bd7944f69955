#pragma once

#include <QtGlobal>

namespace common {

// Twips to a logical pixel at 100 %.
constexpr int kTwipsPerPixel = 15;

// The zoom as a value: a step in percent, 100 being the layout as designed.
// Twips and fonts scale by the current one; zoom.cpp (keys, steps, laying
// windows out again) is the only place that changes it.
class ZoomFactor
{
public:
    constexpr explicit ZoomFactor(int percent = 100)
        : m_percent(percent)
    {
    }

    constexpr int percent() const { return m_percent; }
    constexpr bool isOne() const { return m_percent == 100; }
    constexpr qreal factor() const { return m_percent / 100.0; }

    // A length of `twips` in pixels at this zoom, and back. At 100 % exactly
    // the original platform's rounding (15 twips a pixel, halves away from 0).
    int pixels(int twips) const;
    int twips(int pixels) const;
    // A font size at this zoom, from the size as designed.
    qreal points(qreal designed) const { return designed * factor(); }

    friend constexpr bool operator==(ZoomFactor a, ZoomFactor b) { return a.m_percent == b.m_percent; }

private:
    int m_percent;
};

// The zoom of the windows made from now on.
ZoomFactor currentZoom();
// For zoom.cpp: a new current zoom (fonts and layouts follow there).
void setCurrentZoom(ZoomFactor zoom);

inline int zoomPercent()
{
    return currentZoom().percent();
}
inline qreal zoomFactor()
{
    return currentZoom().factor();
}

} // namespace common
