// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PlayClock.h"

void TPlayClock::Fold(std::int64_t now)
{
    if (Counting() && now > since_)
        state_.elapsedMs += now - since_;
    since_ = now;
}

void TPlayClock::Restart(std::int64_t now)
{
    state_ = {0, true};
    since_ = now;
}

void TPlayClock::Reset()
{
    state_ = {};
}

void TPlayClock::Stop(std::int64_t now)
{
    Fold(now);
    state_.running = false;
}

void TPlayClock::Resume(std::int64_t now)
{
    Fold(now);
    state_.running = true;
}

void TPlayClock::SetInUse(bool inUse, std::int64_t now)
{
    Fold(now);
    inUse_ = inUse;
}

std::int64_t TPlayClock::ElapsedMs(std::int64_t now) const
{
    return state_.elapsedMs + (Counting() && now > since_ ? now - since_ : 0);
}

TPlayClockState TPlayClock::State(std::int64_t now) const
{
    return {ElapsedMs(now), state_.running};
}

void TPlayClock::SetState(const TPlayClockState& state, std::int64_t now)
{
    state_ = state;
    since_ = now;
}

std::string DurationText(std::int64_t ms)
{
    const std::int64_t s = ms < 0 ? 0 : ms / 1000;
    const std::int64_t hours = s / 3600, minutes = s / 60 % 60, seconds = s % 60;
    std::string text;
    if (hours > 0)
        text += std::to_string(hours) + " u ";
    if (hours > 0 || minutes > 0)
        text += std::to_string(minutes) + " min ";
    return text + std::to_string(seconds) + " s";
}
