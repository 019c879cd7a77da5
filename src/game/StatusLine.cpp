// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/StatusLine.h"

#include "game/Host.h"

void TStatusLine::ShowStatus(TStatusClass cls, std::string_view text)
{
    if (cls == scRestore) {
        shown_ = remembered_;
        explanation_ = rememberedExplanation_;
        color_ = StatusColors[rememberedClass_];
        Show();
        return;
    }
    ShowExplained(cls, text, {});
}

void TStatusLine::ShowExplained(TStatusClass cls, std::string_view text, std::string_view explanation)
{
    shown_ = text;
    explanation_ = explanation;
    if (cls != scHover) {
        remembered_ = text;
        rememberedClass_ = cls;
        rememberedExplanation_ = explanation;
    }
    color_ = StatusColors[cls];
    Show();
}

void TStatusLine::ClearStatusText()
{
    shown_.clear();
    explanation_.clear();
    Show();
}

void TStatusLine::LeaveCommandBar()
{
    if (color_ == StatusColors[scHover])
        ClearStatusText();
}

void TStatusLine::Show()
{
    host_.SetStatusLine(shown_, color_, explanation_);
}
