// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time spent on the current puzzle. It counts only while it runs and the window is in use
// (active, not minimised); the time itself comes from outside, in milliseconds of a monotonic
// clock, so that the clock can be driven without waiting.

#include <cstdint>
#include <string>

// What a saved game keeps of the clock.
struct TPlayClockState {
    std::int64_t elapsedMs = 0;  // counted before the current stretch
    bool running = false;        // counting for a puzzle under way; false before it and once solved
};

class TPlayClock {
public:
    // A new puzzle: from zero, running.
    void Restart(std::int64_t now);
    // No puzzle: zero, stopped.
    void Reset();
    // Solved: the time stays as it is. Resume counts on from it.
    void Stop(std::int64_t now);
    void Resume(std::int64_t now);
    // The window is in use or not; only while in use does a running clock count.
    void SetInUse(bool inUse, std::int64_t now);

    std::int64_t ElapsedMs(std::int64_t now) const;
    bool Running() const { return state_.running; }
    bool InUse() const { return inUse_; }
    // The state as it stands at now, for keeping, and its return; the window stays in use.
    TPlayClockState State(std::int64_t now) const;
    void SetState(const TPlayClockState& state, std::int64_t now);

private:
    bool Counting() const { return state_.running && inUse_; }
    void Fold(std::int64_t now);  // the current stretch into elapsedMs

    TPlayClockState state_;
    bool inUse_ = true;
    std::int64_t since_ = 0;  // start of the current stretch, while counting
};

// "12 min 34 s", "7 s", "1 u 2 min 3 s": whole seconds, rounded down.
std::string DurationText(std::int64_t ms);
