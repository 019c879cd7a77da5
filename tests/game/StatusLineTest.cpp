// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/StatusLine.h"
#include "support/RecordingHost.h"

namespace {

constexpr TColor Black = 0x000000, Red = 0x0000FF, Green = 0x00D000, Blue = 0xFF0000,
                 Grey = 0xB0B0B0;

class StatusLineTest : public testing::Test {
protected:
    RecordingHost host;
    TStatusLine status{host};

    void ExpectShown(const std::string& text, TColor color)
    {
        EXPECT_EQ(host.statusText, text);
        EXPECT_EQ(host.statusColor, color);
        EXPECT_EQ(status.ShownText(), text);
        EXPECT_EQ(status.TextColor(), color);
    }
};

TEST_F(StatusLineTest, EachClassShowsItsColour)
{
    const struct {
        TStatusClass cls;
        TColor color;
    } cases[] = {{scInfo, Black}, {scError, Red}, {scHint, Green}, {scSolved, Blue}, {scHover, Grey}};
    for (const auto& c : cases) {
        status.ShowStatus(c.cls, "tekst");
        ExpectShown("tekst", c.color);
    }
}

TEST_F(StatusLineTest, HoverThenRestoreBringsBackTheLastRememberedText)
{
    status.ShowStatus(scInfo, "welkom bij de Zifferon");
    status.ShowStatus(scHover, "puzzle openen van disk");
    ExpectShown("puzzle openen van disk", Grey);
    status.ShowStatus(scRestore, "ignored");
    ExpectShown("welkom bij de Zifferon", Black);

    status.ShowStatus(scError, "5 komt al voor in rij 3");
    status.ShowStatus(scHover, "het bord wissen");
    status.ShowStatus(scHover, "naar Wexmoor website");
    status.ShowStatus(scRestore, "");
    ExpectShown("5 komt al voor in rij 3", Red);
}

TEST_F(StatusLineTest, RestoreWithNothingRememberedShowsAnEmptyBlackLine)
{
    status.ShowStatus(scHover, "x");
    status.ShowStatus(scRestore, "");
    ExpectShown("", Black);
}

TEST_F(StatusLineTest, EmptyInfoTextForgetsTheRememberedText)
{
    status.ShowStatus(scSolved, "oplossing gevonden");
    status.ShowStatus(scInfo, "");
    ExpectShown("", Black);
    status.ShowStatus(scHover, "x");
    status.ShowStatus(scRestore, "");
    ExpectShown("", Black);
}

TEST_F(StatusLineTest, ClearKeepsColourAndMemory)
{
    status.ShowStatus(scError, "5 komt al voor in  groep 4");
    status.ClearStatusText();
    ExpectShown("", Red);
    EXPECT_EQ(status.RememberedText(), "5 komt al voor in  groep 4");
    status.ShowStatus(scHover, "x");
    status.ShowStatus(scRestore, "");
    ExpectShown("5 komt al voor in  groep 4", Red);
}

TEST_F(StatusLineTest, LeavingTheCommandBarClearsOnlyAHoverText)
{
    status.ShowStatus(scHover, "zoeken");
    status.LeaveCommandBar();
    ExpectShown("", Grey);

    for (TStatusClass cls : {scInfo, scError, scHint, scSolved}) {
        status.ShowStatus(cls, "blijft");
        status.LeaveCommandBar();
        EXPECT_EQ(status.ShownText(), "blijft") << int(cls);
    }
}

// The explanation belongs to its text: any other text shown takes it away, the same words
// shown plainly included; a hover text leaves it remembered with its text.
TEST_F(StatusLineTest, AnExplanationGoesWithItsText)
{
    status.ShowExplained(scHint, "stap", "uitleg");
    EXPECT_EQ(host.explanation, "uitleg");
    EXPECT_EQ(status.Explanation(), "uitleg");
    status.ShowStatus(scHover, "keuzes tonen");
    EXPECT_EQ(host.explanation, "");
    status.ShowStatus(scRestore, "");
    ExpectShown("stap", Green);
    EXPECT_EQ(host.explanation, "uitleg");
    status.ClearStatusText();
    EXPECT_EQ(host.explanation, "");
    status.ShowStatus(scRestore, "");
    EXPECT_EQ(host.explanation, "uitleg");

    status.ShowStatus(scHint, "stap");
    EXPECT_EQ(host.explanation, "");
    status.ShowStatus(scHover, "x");
    status.ShowStatus(scRestore, "");
    EXPECT_EQ(host.explanation, "") << "the plain text's memory has no explanation";
}

}  // namespace
