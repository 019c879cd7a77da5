// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status line under the board: one text in one of five colours, with the last
// non-hover text remembered so that it can come back after a hover text. A text may carry a
// longer explanation (a step's whole reasoning); it belongs to that text alone: the next text
// shown takes it away, and a remembered text brings its own back.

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
    /* cls < scRestore: as ShowStatus, with the text's explanation */
    void ShowExplained(TStatusClass cls, std::string_view text, std::string_view explanation);
    // Empties the shown text; colour and memory stay.
    void ClearStatusText();
    // The pointer left the command bar: a hover text goes, any other text stays.
    void LeaveCommandBar();

    const std::string& ShownText() const { return shown_; }
    TColor TextColor() const { return color_; }
    // The explanation of the shown text; empty for a text without one.
    const std::string& Explanation() const { return explanation_; }
    const std::string& RememberedText() const { return remembered_; }

private:
    void Show();

    THost& host_;
    std::string shown_;
    TColor color_ = StatusColors[scInfo];
    std::string explanation_;
    std::string remembered_;
    TStatusClass rememberedClass_ = scInfo;
    std::string rememberedExplanation_;
};
