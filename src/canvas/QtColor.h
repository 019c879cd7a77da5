#pragma once
// Colours of the program are written $00BBGGRR; Qt wants red, green and blue.

#include <QColor>

#include "core/Types.h"

inline QColor ToQColor(TColor c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
