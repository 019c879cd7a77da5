// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/StatusLine.h"

#include "game/Host.h"

void TStatusLine::ShowStatus(TStatusClass cls, std::string_view text)
{
    if (cls == scRestore) {
        shown_ = remembered_;
        cls = rememberedClass_;
    } else {
        shown_ = text;
        if (cls != scHover) {
            remembered_ = text;
            rememberedClass_ = cls;
        }
    }
    color_ = StatusColors[cls];
    Show();
}

void TStatusLine::ClearStatusText()
{
    shown_.clear();
    Show();
}

void TStatusLine::LeaveCommandBar()
{
    if (color_ == StatusColors[scHover])
        ClearStatusText();
}

void TStatusLine::Show()
{
    host_.SetStatusLine(shown_, color_);
}
