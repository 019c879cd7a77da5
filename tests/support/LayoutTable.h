// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's layout values for the three cell sizes, as published with the layout
// rules; the layout arithmetic and the real window are both checked against this one table.

struct LayoutCase {
    int c;
    int cmdBtnW, cmdBtnH, cmdBarW;
    int clientW, clientH;
    int boardLeft, boardTop, boardSize;
    int statusTop, statusH, statusFont;
    int aidLeft, aidBtnW, aidBtnH, aidH;
    int aidFont, cmdFontTwoLines, cmdFontOneLine;
    int slotsTop, slotsW, slotsH;
    int optLeft, optW, optH, optFont;
    int printTop, printW, printH, printFont;
    int eraseTop;
    int setupTop, setupW, setupH;
    int label1Font, imageAboveLabel1, wexmoorGap, wexmoorFont;
};

inline const LayoutCase LayoutCases[] = {
    {40, 70, 40, 595, 625, 485, 85, 80, 361, 451, 24, 19, 466, 120, 28, 193, 14, 12, 16, 356, 40, 85,
     514, 80, 16, 10, 376, 40, 20, 12, 421, 451, 80, 20, 10, 60, 4, 12},
    {50, 87, 50, 731, 766, 596, 102, 95, 451, 556, 30, 24, 578, 150, 35, 235, 17, 15, 20, 441, 50, 105,
     638, 100, 20, 12, 466, 50, 25, 15, 521, 556, 100, 25, 12, 75, 5, 15},
    {60, 105, 60, 875, 915, 707, 120, 110, 541, 661, 36, 28, 691, 180, 42, 277, 21, 18, 24, 526, 60, 125,
     763, 120, 24, 15, 556, 60, 30, 18, 621, 661, 120, 30, 15, 90, 6, 18},
};
