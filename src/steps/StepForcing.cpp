// SPDX-License-Identifier: GPL-3.0-or-later
// Forcing chains: assumptions followed along the links of the link graph (StepGraph.h), each
// node following from exactly one node before it.
//
// Why the conclusions hold: every link holds in every solution, so whatever follows from an
// assumption holds in every solution where the assumption does.
//  - Cell forcing chains: one candidate of a cell stands. What follows from each of them holds
//    whichever stands.
//  - House forcing chains: a digit stands in one of its places in a house; the same reasoning.
//  - Contradiction chains: an assumption from which a node follows both on and off (or the
//    assumption's own opposite) is false in every solution, so its opposite holds.

#include <memory>

#include "steps/StepGraph.h"
#include "steps/StepRungs.h"

namespace {

constexpr int ForcingDepth = 16;
constexpr int BranchNodes = 20;
static_assert(ForcingDepth < BranchNodes);

// Copies the chain from the search's start to node (on or off) into branch.
void FillBranch(const TLinkGraph& graph, const TGraphSearch& search, int node, bool on,
                TStepBranch& branch)
{
    const int k = LevelOf(search, node, on);
    TStepNode nodes[GraphMaxDepth + 1];
    ChainTo(graph, TGraphFilter{}, search, node, k, nodes);
    branch = TStepBranch{};
    branch.total = static_cast<std::uint16_t>(k + 1);
    for (int i = 0; i <= k && i < BranchNodes; ++i)
        branch.nodes[branch.length++] = nodes[i];
}

void MarkBranches(const TForcingProof& proof, TStep& step)
{
    for (int b = 0; b < proof.branchCount; ++b) {
        const TStepBranch& branch = proof.branches[b];
        for (int i = 0; i < branch.length; ++i) {
            const TStepNode& n = branch.nodes[i];
            for (int j = 0; j < n.count; ++j)
                (n.on ? step.pattern : step.patternAlt)[n.cells[j]] |= DigitBit(n.digit);
        }
    }
}

// Branches from the given starts (on); a node reached the same way in all of them is the
// conclusion. Keeps the cheapest (fewest links in the longest branch) below bestCost in step
// and proof.
bool CommonConclusion(const TLinkGraph& graph, TStepScratch& scratch, const int* starts, int n,
                      TTechnique technique, int& bestCost, TStep& step, TForcingProof& proof)
{
    std::array<TGraphSearch, 9>& searches = scratch.searches.Get().branches;
    for (int b = 0; b < n; ++b)
        SearchGraph(graph, TGraphFilter{}, starts[b], true, ForcingDepth, searches[b],
                    [](int) { return true; });
    int bestNode = -1;
    bool bestOn = false;
    for (const bool on : {true, false}) {
        TNodeSet common = graph.singleSet;
        for (int b = 0; b < n; ++b)
            for (int i = 0; i < graph.words; ++i)
                common.w[i] &= (on ? searches[b].seenOn : searches[b].seenOff).w[i];
        for (int i = 0; i < graph.words; ++i)
            for (std::uint64_t bits = common.w[i]; bits != 0; bits &= bits - 1) {
                const int node = i * 64 + std::countr_zero(bits);
                int cost = 0;
                for (int b = 0; b < n; ++b) {
                    const int k = LevelOf(searches[b], node, on);
                    cost = k > cost ? k : cost;
                }
                if (bestCost == 0 || cost < bestCost) {
                    bestCost = cost;
                    bestNode = node;
                    bestOn = on;
                }
            }
    }
    if (bestNode < 0)
        return false;
    step = TStep{};
    step.technique = technique;
    proof = TForcingProof{};
    proof.branchCount = static_cast<std::uint8_t>(n);
    for (int b = 0; b < n; ++b)
        FillBranch(graph, searches[b], bestNode, bestOn, proof.branches[b]);
    MarkBranches(proof, step);
    const TGraphNode& z = graph.nodes[bestNode];
    step.digit = z.digit;
    step.focusCell = z.cells[0];
    if (bestOn)
        step.placeCell = z.cells[0];
    else
        step.removals[z.cells[0]] = DigitBit(z.digit);
    return true;
}

}  // namespace

bool FindCellForcingChain(const TStepGrid& grid, TStepScratch& scratch, TStep& step)
{
    const TLinkGraph& graph = LinkGraphOf(grid, scratch);
    int bestCost = 0;
    bool found = false;
    TStep candidate;
    TForcingProof proof;
    for (int size = 2; size <= 3; ++size)
        for (int c = 0; c < 81; ++c) {
            if (grid.digits[c] != 0 || std::popcount(grid.candidates[c]) != size)
                continue;
            int starts[9], n = 0;
            for (int d = 1; d <= 9; ++d)
                if (graph.single[c * 10 + d] >= 0)
                    starts[n++] = graph.single[c * 10 + d];
            if (CommonConclusion(graph, scratch, starts, n, tqCellForcingChain, bestCost, candidate, proof)) {
                proof.premise = pmCell;
                proof.cell = static_cast<std::int8_t>(c);
                step = candidate;
                found = true;
            }
        }
    if (found)
        step.forcing = std::make_shared<const TForcingProof>(proof);
    return found;
}

bool FindHouseForcingChain(const TStepGrid& grid, TStepScratch& scratch, TStep& step)
{
    const TLinkGraph& graph = LinkGraphOf(grid, scratch);
    int bestCost = 0;
    bool found = false;
    TStep candidate;
    TForcingProof proof;
    for (int size = 2; size <= 3; ++size)
        for (int h = 0; h < 27; ++h)
            for (int d = 1; d <= 9; ++d) {
                int starts[9], n = 0;
                for (const int c : Houses.cells[h])
                    if (graph.single[c * 10 + d] >= 0 && n < 9)
                        starts[n++] = graph.single[c * 10 + d];
                if (n != size)
                    continue;
                if (CommonConclusion(graph, scratch, starts, n, tqHouseForcingChain, bestCost, candidate, proof)) {
                    proof.premise = pmHouse;
                    proof.house = static_cast<std::int8_t>(h);
                    candidate.houses = 1u << h;
                    step = candidate;
                    found = true;
                }
            }
    if (found)
        step.forcing = std::make_shared<const TForcingProof>(proof);
    return found;
}

bool FindContradictionChain(const TStepGrid& grid, TStepScratch& scratch, TStep& step)
{
    const TLinkGraph& graph = LinkGraphOf(grid, scratch);
    TGraphSearch& search = scratch.searches.Get().chain;
    TForcingProof proof;
    int bestDepth = 0;
    for (const bool startOn : {true, false})
        for (int s = 0; s < graph.singles; ++s) {
            const int limit = bestDepth > 0 ? bestDepth - 1 : ForcingDepth;
            if (limit < 1)
                break;
            SearchGraph(graph, TGraphFilter{}, s, startOn, limit, search, [&](int k) {
                // The node reached both ways (or the start reached the other way).
                int clash = -1;
                if ((search.LevelOn(k) != startOn) && search.level[k].Has(s))
                    clash = s;
                for (int i = 0; i < graph.words && clash < 0; ++i) {
                    const std::uint64_t both = search.level[k].w[i] &
                                               (search.LevelOn(k) ? search.seenOff : search.seenOn).w[i];
                    if (both != 0)
                        clash = i * 64 + std::countr_zero(both);
                }
                if (clash < 0)
                    return true;
                step = TStep{};
                step.technique = tqContradictionChain;
                proof = TForcingProof{};
                if (clash == s) {
                    proof.premise = pmContradiction;
                    proof.branchCount = 1;
                    FillBranch(graph, search, s, !startOn, proof.branches[0]);
                } else {
                    proof.premise = pmClash;
                    proof.branchCount = 2;
                    FillBranch(graph, search, clash, true, proof.branches[0]);
                    FillBranch(graph, search, clash, false, proof.branches[1]);
                }
                MarkBranches(proof, step);
                const TGraphNode& x = graph.nodes[s];
                step.digit = x.digit;
                step.focusCell = x.cells[0];
                if (startOn)
                    step.removals[x.cells[0]] = DigitBit(x.digit);
                else
                    step.placeCell = x.cells[0];
                bestDepth = k;
                return false;
            });
        }
    if (bestDepth > 0)
        step.forcing = std::make_shared<const TForcingProof>(proof);
    return bestDepth > 0;
}
