// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours the windows were designed with: Qt's light Fusion palette (light-grey faces,
// black text on white fields), whatever palette the desktop or the application has. The main
// and help windows set it on themselves, so that a dark desktop theme cannot darken them.

#include <QPalette>

QPalette LightPalette();
