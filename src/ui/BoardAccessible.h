// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board as assistive technology sees it: a table of 9 rows of 9 cells, each named by the
// main window (TForm1::CellAccessibleName), the cursor cell focused.

class QAccessibleInterface;
class TBoardView;

// Installs the factory that gives every TBoardView its table (once per program).
void InstallBoardAccessibility();
// The interface of cell (x, y) of the view's table, or null without one.
QAccessibleInterface* BoardCellAccessible(TBoardView* view, int x, int y);
