// SPDX-License-Identifier: GPL-3.0-or-later
// The whole proof of a step: a long net in full where the step keeps only its ends, every line
// naming earlier lines it follows from, and the links a chain draws on the board.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aids/PuzzleLines.h"
#include "solver/FamousPuzzles.h"
#include "steps/StepChainText.h"
#include "steps/StepLadder.h"
#include "steps/StepProof.h"
#include "steps/StepRungs.h"
#include "steps/StepText.h"

namespace {

// The ladder on Inkala's puzzle up to its first net whose steps do not all fit in the step.
bool FirstCutNet(TStepGrid& grid, TStep& step)
{
    grid = GridFromDigits(DigitsOf(FamousPuzzles[0].puzzle));
    for (int n = 0; n < 400 && FindStep(grid, step); ++n) {
        if (step.technique == tqForcingNet)
            for (int b = 0; b < step.forcing->branchCount; ++b)
                if (step.forcing->branches[b].total > step.forcing->branches[b].length)
                    return true;
        ApplyStep(grid, step);
    }
    return false;
}

// The start of node i's line in the proof text.
std::string LineStart(const TWholeBranch& branch, int i)
{
    return "\n" + std::to_string(i + 1) + ". " + ChainNodeText(branch.nodes[i]);
}

TEST(StepProof, InkalasLongNetIsShownWholeEachLineNamingWhatItFollowsFrom)
{
    TStepGrid grid;
    TStep step;
    ASSERT_TRUE(FirstCutNet(grid, step));
    const std::vector<TWholeBranch> proof = StepProofBranches(step, grid);
    ASSERT_EQ(static_cast<int>(proof.size()), step.forcing->branchCount);
    const std::string text = StepProofText(step, grid);
    EXPECT_EQ(text.find("overgeslagen"), std::string::npos);
    EXPECT_NE(StepLongText(step).find("overgeslagen"), std::string::npos) << "the short form still cuts";
    for (int b = 0; b < step.forcing->branchCount; ++b) {
        const TStepBranch& kept = step.forcing->branches[b];
        const TWholeBranch& whole = proof[b];
        SCOPED_TRACE("branch " + std::to_string(b) + " of " + std::to_string(whole.nodes.size()) + " nodes");
        ASSERT_EQ(static_cast<int>(whole.nodes.size()), kept.total);
        // The step keeps the first and the last nodes of the same proof.
        const int head = kept.length / 2, n = kept.total;
        for (int i = 0; i < kept.length; ++i) {
            const int at = i < head ? i : n - (kept.length - i);
            EXPECT_EQ(ChainNodeText(whole.nodes[at]), ChainNodeText(kept.nodes[i])) << i;
            EXPECT_EQ(whole.nodes[at].rule, kept.nodes[i].rule) << i;
        }
        EXPECT_EQ(whole.emptyCell, kept.emptyCell);
        EXPECT_EQ(whole.emptyHouse, kept.emptyHouse);
        for (int i = 0; i < n; ++i) {
            const std::string line = LineStart(whole, i);
            EXPECT_NE(text.find(line), std::string::npos) << line;
            const std::vector<int> from = ProofSources(whole, i, true);
            for (const int k : from)
                EXPECT_LT(k, i);
            const TNodeRule rule = whole.nodes[i].rule;
            if (i > 0 && (rule == nrCell || rule == nrHouse)) {
                EXPECT_FALSE(from.empty()) << i;
                EXPECT_NE(text.find(line + ":"), std::string::npos);
                EXPECT_NE(text.find(" (uit ", text.find(line)), std::string::npos);
            }
        }
        if (whole.emptyCell >= 0 || whole.emptyHouse >= 0)
            EXPECT_FALSE(ContradictionSources(whole).empty());
    }
    EXPECT_NE(text.find(ChainConclusionText(step)), std::string::npos);
}

// The X-chain of the chain rungs' fixture: five links for the 5, one a line.
TEST(StepProof, AChainIsANumberedListOfLinksAndDrawsThemStrongAndWeakInTurn)
{
    TStepGrid grid = GridFromDigits(
        DigitsOf(".47.8..61.6..........6..7..62..1357......5..6.1..6....28..4.....9.1...4.....2.69."));
    grid.candidates[CellIndex(3, 7)] &= static_cast<TDigitSet>(~DigitBit(1));
    grid.candidates[CellIndex(1, 8)] &= static_cast<TDigitSet>(~DigitBit(5));
    grid.candidates[CellIndex(4, 9)] &= static_cast<TDigitSet>(~DigitBit(5));
    TStep step;
    TStepScratch scratch;
    ASSERT_TRUE(FindXChain(grid, scratch, step));
    const TStepChain& chain = step.chain;
    ASSERT_EQ(chain.length, 6);
    const std::string text = StepProofText(step, grid);
    for (int i = 1; i < chain.length; ++i) {
        const std::string line = "\n" + std::to_string(i) + ". " + ChainNodeText(chain.nodes[i - 1]) + " ⇒ " +
                                 ChainNodeText(chain.nodes[i]) + ":";
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    EXPECT_EQ(text.find("\n6. "), std::string::npos);
    EXPECT_NE(text.find("valt af: vervalt de 5 in rij 8 kolom 3."), std::string::npos) << text;

    const TStepLinks links = StepLinksOf(step, StepProofBranches(step, grid));
    ASSERT_EQ(links.links.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(links.links[i].strong, i % 2 == 0) << "from off to on, then on to off";
        EXPECT_EQ(links.links[i].from.cells[0], chain.nodes[i].cells[0]);
        EXPECT_EQ(links.links[i].to.cells[0], chain.nodes[i + 1].cells[0]);
    }
    ASSERT_EQ(links.starts.size(), 1u);
    EXPECT_EQ(links.starts[0].cells[0], chain.nodes[0].cells[0]);
}

// A net's links run from each node to the nodes its rule reads; a ring for each assumption.
TEST(StepProof, ANetsLinksRunFromEarlierNodesStrongExactlyWhenTheyLeaveAnOffNode)
{
    TStepGrid grid;
    TStep step;
    ASSERT_TRUE(FirstCutNet(grid, step));
    const std::vector<TWholeBranch> proof = StepProofBranches(step, grid);
    const TStepLinks links = StepLinksOf(step, proof);
    EXPECT_EQ(links.starts.size(), proof.size());
    ASSERT_FALSE(links.links.empty());
    for (const TStepLink& link : links.links) {
        EXPECT_NE(link.from.on, link.to.on);
        EXPECT_EQ(link.strong, !link.from.on);
    }
}

// A grid where the net does not end as the step says (here the solved board) gives no whole
// net: the proof falls back to the nodes the step keeps.
TEST(StepProof, OnAnotherGridTheNetKeepsItsStoredNodes)
{
    TStepGrid grid;
    TStep step;
    ASSERT_TRUE(FirstCutNet(grid, step));
    std::vector<TWholeBranch> branches;
    EXPECT_TRUE(WholeNetBranches(grid, step, branches));
    const TStepGrid other = GridFromDigits(DigitsOf(FamousPuzzles[0].solution));
    EXPECT_FALSE(WholeNetBranches(other, step, branches));
    EXPECT_TRUE(branches.empty());
    const std::vector<TWholeBranch> kept = StepProofBranches(step, other);
    ASSERT_EQ(static_cast<int>(kept.size()), step.forcing->branchCount);
    EXPECT_EQ(static_cast<int>(kept[0].nodes.size()), step.forcing->branches[0].length);
}

}  // namespace
