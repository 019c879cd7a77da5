// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status line under the board: one text in one of five colours, with the last
// non-hover text remembered so that it can come back after a hover text.

#include <string>
#include <string_view>

#include "rules/StatusClass.h"
#include "rules/Types.h"

class THost;

class TStatusLine {
public:
    explicit TStatusLine(THost& host) : host_(host) {}

    /* cls <= scRestore; with scRestore the text is not used */
    void ShowStatus(TStatusClass cls, std::string_view text);
    // Empties the shown text; colour and memory stay.
    void ClearStatusText();
    // The pointer left the command bar: a hover text goes, any other text stays.
    void LeaveCommandBar();

    const std::string& ShownText() const { return shown_; }
    TColor TextColor() const { return color_; }
    const std::string& RememberedText() const { return remembered_; }
    TStatusClass RememberedClass() const { return rememberedClass_; }

private:
    void Show();

    THost& host_;
    std::string shown_;
    TColor color_ = StatusColors[scInfo];
    std::string remembered_;
    TStatusClass rememberedClass_ = scInfo;
};
