// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing the printer page with a QPainter on any paint device: a QPrinter when printing, a
// QImage in the tests. Positions are device pixels of the printable area, with its top-left
// corner at (0, 0); every size is drawn for a page 2400 pixels wide and multiplied by
// `scale` (1 or 2, see PageScale).

#include <QString>

class QPainter;
struct TSlotDigits;

// Slot n (1 top, 2 bottom): the shaded 3 x 3 groups, cell and group lines, the digits and,
// with printOptions, the candidates of the empty cells computed from the slot's own digits.
// Leaves the painter's font at "arial".
void PrintSlot(QPainter& canvas, const TSlotDigits& slot, int n, int scale, bool printOptions);

// The footer line, 50 * scale pixels above the bottom of a page pageHeight pixels high.
void PrintFooter(QPainter& canvas, int scale, int pageHeight);

// "Wexmoor Software", eight blanks and the website host.
QString FooterText();
