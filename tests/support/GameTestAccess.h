// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The door through which tests put a game's state in place without playing to it. Only what
// a test needs to set up goes here; everything else is read through the game's accessors.

#include "game/Game.h"

struct TGameTestAccess {
    // The cells, to put a position on the board directly.
    static TBoard& Board(TGame& game) { return game.board_; }
    // The move history, to record moves the board does not show.
    static TMoveHistory& History(TGame& game) { return game.history_; }
    // Through the game's own check: a solved state needs a full board.
    static void SetGameState(TGame& game, TGameState state) { game.SetGameState(state); }
    static void SetTimerJob(TGame& game, TTimerJob job) { game.timerJob_ = job; }
    static void SetHint(TGame& game, const THint& hint) { game.hint_ = hint; }
};
