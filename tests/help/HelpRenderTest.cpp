// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeHelpCanvas.h"
#include "help/HelpRender.h"
#include "help/HelpScramble.h"

namespace {

struct TRendered {
    THelpRenderState State;
    TFakeHelpCanvas Canvas;
};

// Renders one shown line as line `index` of a page at cell size 50 (heights 16 / 20 / 10).
TRendered Render(const std::string& shown, int index = 1, int cellSize = 50)
{
    TRendered r;
    r.State.Heights = HelpFontHeightsFor(cellSize);
    r.State.HelpLineIndex = index;
    RenderHelpLine(r.State, r.Canvas, ScrambleHelpLine(shown, 9));
    return r;
}

TEST(HelpPages, CountAndFontHeights)
{
    EXPECT_EQ(HelpPageCount(0), 1);
    EXPECT_EQ(HelpPageCount(24), 1);
    EXPECT_EQ(HelpPageCount(25), 2);
    EXPECT_EQ(HelpPageCount(50), 3) << "a multiple of 25 gives one more, empty page";
    EXPECT_EQ(HelpPageCount(60), 3);

    const struct {
        int c, normal, large, small;
    } cases[] = {{40, 13, 16, 8}, {50, 16, 20, 10}, {60, 19, 24, 12}};
    for (const auto& c : cases) {
        const THelpFontHeights h = HelpFontHeightsFor(c.c);
        EXPECT_EQ(h.NormalHeight, c.normal) << c.c;
        EXPECT_EQ(h.LargeHeight, c.large) << c.c;
        EXPECT_EQ(h.SmallHeight, c.small) << c.c;
    }
}

TEST(HelpRender, TheTitleLineIsShownRawAndDrawsNothing)
{
    const TRendered r = Render(R"(Over \F de \\ tekens\)", 0);
    EXPECT_EQ(r.State.SubTitle, R"(Over \F de \\ tekens\)");
    EXPECT_TRUE(r.Canvas.Chars.empty());
    EXPECT_TRUE(r.Canvas.Lines.empty());
}

TEST(HelpRender, BodyRowsStartAtTenOnTheirRowTopInTheNormalStyle)
{
    for (const auto& [index, top] : {std::pair{1, 16}, std::pair{5, 80}, std::pair{24, 384}}) {
        const TRendered r = Render("ab", index);
        ASSERT_EQ(r.Canvas.Chars.size(), 2u);
        EXPECT_EQ(r.Canvas.Chars[0].X, 10);
        EXPECT_EQ(r.Canvas.Chars[0].Y, top) << index;
        EXPECT_EQ(r.Canvas.Chars[1].X, 20) << "the pen moves by the character's width";
        EXPECT_EQ(r.Canvas.Chars[0].FontHeight, 16);
        EXPECT_FALSE(r.Canvas.Chars[0].Bold);
        EXPECT_FALSE(r.Canvas.Chars[0].Opaque);
    }
    EXPECT_EQ(Render("a", 24, 40).Canvas.Chars[0].Y, 24 * 13);
}

TEST(HelpRender, TabMovesToTheNextMultipleOf150StrictlyRight)
{
    // '#' is 140 wide and '$' 139, so the pen stands at 150 or 149 before the tab.
    const struct {
        const char* row;
        int x;
    } cases[] = {{R"(\TA)", 150}, {R"(#\TA)", 300}, {R"($\TA)", 150}, {R"(\t\tA)", 300}};
    for (const auto& c : cases) {
        const TRendered r = Render(c.row);
        ASSERT_FALSE(r.Canvas.Chars.empty());
        EXPECT_EQ(r.Canvas.Chars.back().Ch, 'A');
        EXPECT_EQ(r.Canvas.Chars.back().X, c.x) << c.row;
    }
}

TEST(HelpRender, CommandsIgnoreCaseAndADoubledBackslashIsOneEscape)
{
    for (const char* row : {R"(\BA)", R"(\bA)", R"(\\BA)"}) {
        const TRendered r = Render(row);
        ASSERT_EQ(r.Canvas.Text(), "A") << row;
        EXPECT_EQ(r.Canvas.Chars[0].FontHeight, 10) << row;
        EXPECT_EQ(r.Canvas.Chars[0].Y, 16 + 7) << row;
        EXPECT_EQ(r.Canvas.Chars[0].X, 10) << row;
    }
}

TEST(HelpRender, SizeCommandsSetHeightAndBaseline)
{
    const struct {
        const char* row;
        int height, y;
    } cases[] = {{R"(\PA)", 10, 16 - 5}, {R"(\SA)", 10, 16}, {R"(\LA)", 20, 16}, {R"(\B\LA)", 20, 16},
                 {R"(\P\NA)", 16, 16}};
    for (const auto& c : cases) {
        const TRendered r = Render(c.row);
        ASSERT_EQ(r.Canvas.Text(), "A") << c.row;
        EXPECT_EQ(r.Canvas.Chars[0].FontHeight, c.height) << c.row;
        EXPECT_EQ(r.Canvas.Chars[0].Y, c.y) << c.row;
    }
}

TEST(HelpRender, AnUnknownCommandDropsBothCharactersAndABackslashIsNeverDrawn)
{
    EXPECT_EQ(Render(R"(a\qb)").Canvas.Text(), "ab");
    EXPECT_EQ(Render(R"(a\qb)").Canvas.Chars[1].X, 20);
    EXPECT_EQ(Render(R"(a\\\)").Canvas.Text(), "a");
    EXPECT_EQ(Render(R"(\ x)").Canvas.Text(), "x") << "a blank after a backslash is dropped too";
}

TEST(HelpRender, LinksReadTheDigitsAfterTheIAndDrawThem)
{
    const struct {
        const char* row;
        int link;
        const char* text;
    } cases[] = {
        {R"(\I12 woord)", 12, "12 woord"},
        {R"(\Iwoord)", 0, "woord"},
        {R"(\i7)", 7, "7"},
        {R"(\I300)", 44, "300"},  // a byte: modulo 256
        {R"(\I3 en \I5)", 5, "3 en 5"},
        {R"(tekst \I)", 0, "tekst "},
    };
    for (const auto& c : cases) {
        const TRendered r = Render(c.row, 4);
        EXPECT_EQ(r.State.HelpLinks[4], c.link) << c.row;
        EXPECT_EQ(r.Canvas.Text(), c.text) << c.row;
    }
}

TEST(HelpRender, BoldLastsToTheEndOfTheRowOnly)
{
    THelpRenderState state;
    state.Heights = HelpFontHeightsFor(50);
    TFakeHelpCanvas canvas;
    state.HelpLineIndex = 1;
    RenderHelpLine(state, canvas, ScrambleHelpLine(R"(a\Fb\Sc\Td)", 1));
    state.HelpLineIndex = 2;
    RenderHelpLine(state, canvas, ScrambleHelpLine("e", 2));

    ASSERT_EQ(canvas.Text(), "abcde");
    EXPECT_FALSE(canvas.Chars[0].Bold);
    EXPECT_TRUE(canvas.Chars[1].Bold);
    EXPECT_TRUE(canvas.Chars[2].Bold) << "a size command keeps bold";
    EXPECT_EQ(canvas.Chars[2].FontHeight, 10);
    EXPECT_TRUE(canvas.Chars[3].Bold);
    EXPECT_FALSE(canvas.Chars[4].Bold) << "the next row starts normal";
    EXPECT_EQ(canvas.Chars[4].FontHeight, 16);
}

TEST(HelpRender, GreyBackgroundRunsFromMToN)
{
    const TRendered r = Render(R"(a\MEsc\N b\F\Mc)");
    ASSERT_EQ(r.Canvas.Text(), "aEsc bc");
    const std::vector<bool> opaque = {false, true, true, true, false, false, true};
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        EXPECT_EQ(r.Canvas.Chars[i].Opaque, opaque[i]) << i;
        if (opaque[i]) {
            EXPECT_EQ(r.Canvas.Chars[i].Background, HelpKeyColor);
        }
    }
    EXPECT_FALSE(r.Canvas.Chars[4].Bold);
}

TEST(HelpRender, AFramedWordGetsBarsBeforeAndAfterAndLinesAboveAndBelow)
{
    // Row 1 at cell size 50: top 16, so the frame runs from y 11 to y 41.
    const TRendered r = Render(R"(\[AB\[)");
    ASSERT_EQ(r.Canvas.Text(), "AB");
    EXPECT_EQ(r.Canvas.Chars[0].X, 15) << "the text starts 5 pixels after the opening bar";
    EXPECT_EQ(r.Canvas.Chars[1].X, 25);
    EXPECT_EQ(r.Canvas.Chars[0].Y, 16);

    const TColor f = HelpFrameColor;
    const std::vector<TDrawnLine> expected = {
        {10, 11, 10, 41, f, 2},                          // opening bar
        {10, 11, 15, 11, f, 2}, {10, 41, 15, 41, f, 2},  // up to A
        {15, 11, 25, 11, f, 2}, {15, 41, 25, 41, f, 2},  // up to B
        {25, 11, 35, 11, f, 2}, {25, 41, 35, 41, f, 2},  // on to the pen at the closing \[
        {35, 11, 35, 41, f, 2},                          // closing bar
    };
    EXPECT_EQ(r.Canvas.VisibleLines(), expected);
}

TEST(HelpRender, AfterAClosedFrameTheLinesRunOnUntilN)
{
    const TRendered on = Render(R"(\[A\[B)");
    const TDrawnLine last = on.Canvas.VisibleLines().back();
    EXPECT_EQ(last, (TDrawnLine{25, 41, 30, 41, HelpFrameColor, 2})) << "B at 30 extends from the bar at 25";

    const TRendered off = Render(R"(\[A\[\NB)");
    EXPECT_EQ(off.Canvas.VisibleLines().back(), (TDrawnLine{25, 11, 25, 41, HelpFrameColor, 2}));
    EXPECT_EQ(off.Canvas.Chars.back().X, 30);

    EXPECT_TRUE(Render("A").Canvas.VisibleLines().empty()) << "no frame without \\[";
}

TEST(HelpRender, AFrameStartsFromTheRowTopWhateverTheBaseline)
{
    const TRendered r = Render(R"(\B\[A)", 2);  // top 32
    ASSERT_FALSE(r.Canvas.Lines.empty());
    EXPECT_EQ(r.Canvas.Lines[0], (TDrawnLine{10, 27, 10, 57, HelpFrameColor, 2}));
    EXPECT_EQ(r.Canvas.Chars[0].Y, 39);
}

TEST(HelpRender, APageRendersItsLinesAndClearsTheLinksOfTheLastOne)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 50; ++i)
        lines.push_back(ScrambleHelpLine(i % 25 == 0 ? "titel " + std::to_string(i / 25 + 1) : R"(\I2 r)" + std::to_string(i), i));

    THelpRenderState state;
    state.Heights = HelpFontHeightsFor(40);
    TFakeHelpCanvas canvas;
    RenderHelpPage(state, canvas, std::span<const std::string>(lines), 2);
    EXPECT_EQ(state.SubTitle, "titel 2");
    EXPECT_EQ(canvas.Chars.front().Y, 13);
    EXPECT_EQ(canvas.Chars.back().Y, 24 * 13);
    for (int row = 1; row <= 24; ++row)
        EXPECT_EQ(state.HelpLinks[row], 2) << row;

    // 50 lines make 3 pages; the third has no line at all.
    TFakeHelpCanvas empty;
    RenderHelpPage(state, empty, std::span<const std::string>(lines), 3);
    EXPECT_TRUE(empty.Chars.empty());
    EXPECT_EQ(state.SubTitle, "titel 2") << "a page without lines keeps the last title";
    for (int row = 1; row <= 24; ++row)
        EXPECT_EQ(state.HelpLinks[row], 0) << row;
}

TEST(HelpRender, AShortLastPageRendersTheLinesItHas)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 60; ++i)
        lines.push_back(ScrambleHelpLine(i % 25 == 0 ? "t" : "r" + std::to_string(i), i));
    THelpRenderState state;
    state.Heights = HelpFontHeightsFor(50);
    TFakeHelpCanvas canvas;
    RenderHelpPage(state, canvas, std::span<const std::string>(lines), 3);
    EXPECT_EQ(canvas.Text(), "r51r52r53r54r55r56r57r58r59");
    EXPECT_EQ(canvas.Chars.back().Y, 9 * 16);
}

}  // namespace
