#pragma once
// A host that draws nothing and remembers everything the game asked of it, so a test can
// read back the calls in order and the state they leave behind.

#include <cstdio>
#include <string>
#include <vector>

#include "core/Host.h"

class RecordingHost : public THost {
public:
    void SetStatusLine(const std::string& text, TColor color) override
    {
        statusText = text;
        statusColor = color;
        Log("SetStatusLine(" + text + "," + Hex(color) + ")");
    }

    std::vector<std::string> log;
    std::string statusText;
    TColor statusColor = 0;

    void ClearLog() { log.clear(); }

protected:
    void Log(std::string entry) { log.push_back(std::move(entry)); }
    static std::string Hex(TColor c)
    {
        char buf[16];
        std::snprintf(buf, sizeof buf, "$%06X", static_cast<unsigned>(c));
        return buf;
    }
};
