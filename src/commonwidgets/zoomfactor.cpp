/*
 * Keeps the process-wide zoom in one file-local value that currentZoom copies out and
 * setCurrentZoom replaces. It converts between twips and pixels with integer rounding at 100 % and
 * with std::lround at other steps.
 */
#include "commonwidgets/zoomfactor.h"

#include <cmath>

namespace common {

namespace {

ZoomFactor g_zoom;

} // namespace

int ZoomFactor::pixels(int twips) const
{
    // At 100 %, 22 twips give (22 + 7) / 15 = 1 pixel, and -23 twips give -((23 + 7) / 15) = -2.
    if (isOne())
        return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                          : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
    return int(std::lround(double(twips) * m_percent / (100.0 * kTwipsPerPixel)));
}

int ZoomFactor::twips(int pixels) const
{
    if (isOne())
        return pixels * kTwipsPerPixel;
    return int(std::lround(double(pixels) * kTwipsPerPixel * 100.0 / m_percent));
}

ZoomFactor currentZoom()
{
    return g_zoom;
}

void setCurrentZoom(ZoomFactor zoom)
{
    g_zoom = zoom;
}

} // namespace common
