// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The maker's logo shown above the website label: a picture of 125 x 30 pixels drawn in
// code, with black as its transparent colour (the pixmap carries the matching mask).

#include <QImage>
#include <QPixmap>

inline constexpr int LogoWidth = 125;
inline constexpr int LogoHeight = 30;

// The picture itself, black where the window's background is to show through; at a device
// pixel ratio it holds LogoWidth x LogoHeight logical pixels, drawn at that ratio.
QImage LogoPicture(qreal ratio = 1);

// The picture with black masked out, ready to be shown transparent.
QPixmap TransparentLogo(qreal ratio = 1);
