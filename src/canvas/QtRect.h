// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout's rectangles (right and bottom exclusive) as Qt rectangles.

#include <QRect>

#include "rules/Geometry.h"

inline QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }
