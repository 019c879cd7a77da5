// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Font heights in this program are heights of the whole character cell (ascent + descent).
// Qt sizes fonts by their em and rounds ascent and descent separately, so not every cell
// height can be reached; we take the largest pixel size whose cell is not above the wish.

#include <QFont>
#include <QLatin1String>
#include <QString>

// The face of every text the program draws (Liberation Sans where fonts-liberation is installed).
inline constexpr QLatin1String ProgramFontFamily("Arial");

/* height >= 1; the face falls back as Qt's font matching does */
QFont FontOfHeight(const QString& family, int height, bool bold = false);

// The same on an existing font: keeps its family and other attributes, sets the pixel size.
void SetFontHeight(QFont& font, int height);
