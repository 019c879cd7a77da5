// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer page: two slots that each keep the digits of one puzzle, what the slot
// buttons and "wissen" do to them, and the candidates printed in a slot's empty cells.
// Drawing the page is the Qt side's job (PrintPage.h).

#include <cstdint>
#include <functional>
#include <string_view>

#include "aids/Candidates.h"
#include "rules/Board.h"
#include "rules/ButtonTypes.h"

class TStatusLine;

// The digits of one slot (0 = empty, 1..9), indexed like the board; cell kinds are not kept.
struct TSlotDigits {
    std::uint8_t digits[9][9]{};  // [x - 1][y - 1]

    /* 1 <= x, y <= 9 */
    int Digit(int x, int y) const { return digits[x - 1][y - 1]; }
};

// Slot 1 is printed at the top of the page, slot 2 at the bottom. Both start empty.
struct TPrintSlots {
    TSlotDigits slotDigits[2]{};

    /* n = 1 or 2 */
    TSlotDigits& operator[](int n) { return slotDigits[n - 1]; }
    const TSlotDigits& operator[](int n) const { return slotDigits[n - 1]; }
};

// [n] for slot n; entry 0 is unused.
inline constexpr std::string_view SlotNames[3] = {"", "bovenaan", "onderaan"};

// The page is drawn for a printable width of 2400 device pixels and doubled on 4800:
// returns 1 or 2 for those widths, 0 for any other.
int PageScale(int pageWidth);

// The board's digits at this moment; later changes of the board do not reach the slot.
void FillSlot(TSlotDigits& slot, const TBoard& board);

// Slot button btnNr (0 or 1, for slot btnNr + 1) changed to btnStatus: stDown fills the slot
// from the board, stFlat empties it, each with its status text; other states do nothing.
void WexArrayBtn3BtnChange(TPrintSlots& printSlots, const TBoard& board, TStatusLine& status, int btnNr,
                           TBtnStatus btnStatus);

// "wissen": brings both slot buttons up through releaseBtn(0) and releaseBtn(1) (which must
// not raise their change event), says so, and empties both slots.
void erasebtnClick(TPrintSlots& printSlots, TStatusLine& status, const std::function<void(int btnNr)>& releaseBtn);

// The candidate sets of the slot's empty cells, computed from the slot's own digits only
// (as the board's candidates are from the board): sets.Candidates[x][y] of an empty cell is
// its row's, column's and group's missing digits together.
void SlotCandidates(const TSlotDigits& slot, TCandidateSets& sets);
