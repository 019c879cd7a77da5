// SPDX-License-Identifier: GPL-3.0-or-later
// Checks on the program's own help text, as stored.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "FakeHelpCanvas.h"
#include "help/HelpLines.h"
#include "help/HelpRender.h"
#include "help/HelpScramble.h"

namespace {

// The link target of every body row of every page, rendered as the window would.
std::vector<std::array<std::uint8_t, HelpLinesPerPage>> LinksOfAllPages(int pageCount)
{
    std::vector<std::array<std::uint8_t, HelpLinesPerPage>> links;
    THelpRenderState state;
    state.Heights = HelpFontHeightsFor(50);
    for (int page = 1; page <= pageCount; ++page) {
        TFakeHelpCanvas canvas;
        RenderHelpPage(state, canvas, HelpLines, page);
        links.push_back(state.HelpLinks);
    }
    return links;
}

TEST(ProgramHelp, HasTitledPagesWithinTheRowLimit)
{
    ASSERT_GE(HelpLines.size(), 10u * HelpLinesPerPage) << "the help covers the whole program";
    ASSERT_NE(HelpLines.size() % HelpLinesPerPage, 0u) << "no empty page after the last";
    for (std::size_t i = 0; i < HelpLines.size(); ++i) {
        const std::string shown = DescrambleHelpLine(HelpLines[i]);
        if (i % HelpLinesPerPage == 0) {
            EXPECT_FALSE(shown.empty()) << "page " << i / HelpLinesPerPage + 1 << " has no title";
        } else {
            EXPECT_LE(shown.size(), 255u) << "line " << i;
        }
    }
}

// The contents page holds one row per subject; a subject of several pages links its next page
// from its first, so every page is reached from the contents by following links.
TEST(ProgramHelp, EveryPageIsReachedFromTheContentsAndEveryLinkLandsOnAPage)
{
    const int pageCount = HelpPageCount(HelpLines.size());
    const auto links = LinksOfAllPages(pageCount);

    std::set<int> reached{1};
    std::vector<int> pending{1};
    while (!pending.empty()) {
        const int page = pending.back();
        pending.pop_back();
        for (int row = 1; row <= HelpBodyRows; ++row) {
            const int target = links[page - 1][row];
            if (target >= 1 && target <= pageCount && reached.insert(target).second)
                pending.push_back(target);
        }
    }
    for (int page = 2; page <= pageCount; ++page)
        EXPECT_TRUE(reached.count(page)) << "no link leads from the contents to page " << page;

    for (int page = 1; page <= pageCount; ++page)
        for (int row = 1; row <= HelpBodyRows; ++row)
            EXPECT_LE(links[page - 1][row], pageCount) << "page " << page << " row " << row;
}

}  // namespace
