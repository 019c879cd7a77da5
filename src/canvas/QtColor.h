// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours of the program are written $00BBGGRR; Qt wants red, green and blue.

#include <QColor>
#include <QRgb>

#include "rules/Types.h"

// The $00BBGGRR value of red, green and blue (each 0..255), written in qRgb's order.
constexpr TColor ColorRgb(int r, int g, int b)
{
    return TColor(r & 0xFF) | TColor(g & 0xFF) << 8 | TColor(b & 0xFF) << 16;
}

// The opaque pixel value of a colour, for writing straight into an RGB32 image.
constexpr QRgb ToQRgb(TColor c)
{
    return 0xFF000000u | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}

inline QColor ToQColor(TColor c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
