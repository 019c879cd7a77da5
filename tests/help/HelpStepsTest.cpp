// SPDX-License-Identifier: GPL-3.0-or-later
// The help names every technique of the key "s" by the name the status line uses, in the order
// the ladder tries them.

#include <gtest/gtest.h>

#include <string>

#include "steps/StepText.h"
#include "help/HelpLines.h"
#include "help/HelpScramble.h"

namespace {

// Help rows are Latin-1; the names are plain ASCII.
TEST(ProgramHelp, NamesEveryTechniqueInTheLaddersOrder)
{
    std::string text;
    for (const auto& line : HelpLines)
        text += DescrambleHelpLine(line) + "\n";
    std::size_t from = 0;
    for (int t = tqNakedSingle; t < tqCount; ++t) {
        const std::string row = "\\F" + TechniqueName(static_cast<TTechnique>(t)) + "\\N";
        const std::size_t at = text.find(row, from);
        ASSERT_NE(at, std::string::npos) << row << " after the previous technique";
        from = at + row.size();
    }
}

}  // namespace
