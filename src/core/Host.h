#pragma once
// The one door from the rules to the screen and the platform.
//
// The game never draws or talks to the operating system itself: it calls this interface.
// The main window implements it; the tests use a recording fake that logs every call.

#include <string>

#include "core/Types.h"

class THost {
public:
    virtual ~THost() = default;

    // Status line: show this text in this colour.
    virtual void SetStatusLine(const std::string& text, TColor color) = 0;
};
