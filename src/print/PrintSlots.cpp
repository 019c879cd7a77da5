// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintSlots.h"

#include <string>

#include "game/StatusLine.h"

int PageScale(int pageWidth)
{
    switch (pageWidth) {
    case 2400:
        return 1;
    case 4800:
        return 2;
    default:
        return 0;
    }
}

void FillSlot(TSlotDigits& slot, const TBoard& board)
{
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            slot.digits[x - 1][y - 1] = board(x, y).digit;
}

void WexArrayBtn3BtnChange(TPrintSlots& printSlots, const TBoard& board, TStatusLine& status, int btnNr,
                           TBtnStatus btnStatus)
{
    if (btnNr < 0 || btnNr > 1)
        return;
    const int n = btnNr + 1;
    const std::string name(SlotNames[n]);
    if (btnStatus == stDown) {
        FillSlot(printSlots[n], board);
        status.ShowStatus(scInfo, "spel " + name + " printpagina toegevoegd");
    } else if (btnStatus == stFlat) {
        printSlots[n] = TSlotDigits{};
        status.ShowStatus(scInfo, "spel " + name + " pagina gewist");
    }
}

void erasebtnClick(TPrintSlots& printSlots, TStatusLine& status, const std::function<void(int btnNr)>& releaseBtn)
{
    releaseBtn(0);
    releaseBtn(1);
    status.ShowStatus(scInfo, "printer pagina gewist");
    printSlots = TPrintSlots{};
}

void SlotCandidates(const TSlotDigits& slot, TCandidateSets& sets)
{
    TBoard board{};
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            board(x, y).digit = static_cast<std::uint8_t>(slot.Digit(x, y));
    ComputeCandidates(board, sets);
}
