// SPDX-License-Identifier: GPL-3.0-or-later
// X-chains, XY-chains and alternating inference chains (AIC), found as the shortest chain of
// the link graph (StepGraph.h) from an off node to an on node.
//
// Why the conclusion holds: every link of the graph holds in every solution, so if the chain's
// first node is off, its last node is on. Either the first node stands or, failing that, the
// last one does. A candidate with a weak link to both ends (it sees every cell of both, or
// shares a cell with one and sees the other) is then off in every solution. When the last node
// is the first node itself, it stands: it cannot be off.
//
// An X-chain uses one digit and links inside houses only; an XY-chain uses the two candidates
// of bivalue cells, strong inside a cell and weak between cells for one digit; an AIC may mix
// every link and use grouped nodes.

#include "steps/StepGraph.h"
#include "steps/StepRungs.h"

namespace {

struct TChainFind {
    int depth = 0;  // links of the best chain; 0: none yet
};

// Fills step from the search's chain from start to node at level k; conclusion: place when the
// chain comes back to start, else the removals elim.
void FillChain(const TLinkGraph& graph, const TGraphFilter& filter, const TGraphSearch& search,
               int node, int k, const TNodeSet& elim, TTechnique technique, TStep& step)
{
    step = TStep{};
    step.technique = technique;
    ChainTo(graph, filter, search, node, k, step.chain.nodes.data());
    step.chain.length = static_cast<std::uint8_t>(k + 1);
    for (int i = 0; i <= k; ++i) {
        const TStepNode& n = step.chain.nodes[i];
        for (int j = 0; j < n.count; ++j)
            (n.on ? step.pattern : step.patternAlt)[n.cells[j]] |= DigitBit(n.digit);
    }
    const TGraphNode& end = graph.nodes[node];
    if (k > 0 && step.chain.nodes[0].count == 1 && step.chain.nodes[0].cells[0] == end.cells[0] &&
        step.chain.nodes[0].digit == end.digit && end.count == 1) {
        step.placeCell = end.cells[0];
        step.digit = end.digit;
        step.focusCell = end.cells[0];
        return;
    }
    TDigitSet digits = 0;
    for (int i = 0; i < graph.words; ++i)
        for (std::uint64_t b = elim.w[i]; b != 0; b &= b - 1) {
            const TGraphNode& z = graph.nodes[i * 64 + std::countr_zero(b)];
            step.removals[z.cells[0]] |= DigitBit(z.digit);
            digits |= DigitBit(z.digit);
            if (step.focusCell < 0)
                step.focusCell = z.cells[0];
        }
    if (std::popcount(digits) == 1)
        step.digit = static_cast<std::uint8_t>(std::countr_zero(digits));
}

// The shortest chain over the nodes of allowed (all when null) from an off start to an on node
// that concludes something, up to maxDepth links.
bool ShortestChain(const TStepGrid& grid, TStepScratch& scratch, TStep& step, TTechnique technique,
                   const TNodeSet* allowed, std::uint8_t strongKinds, bool groupStarts, int maxDepth,
                   int& bestDepth)
{
    const TLinkGraph& graph = LinkGraphOf(grid, scratch);
    const TGraphFilter filter{allowed, strongKinds};
    TGraphSearch& search = scratch.searches.Get().chain;
    bool found = false;
    const int starts = groupStarts ? graph.count : graph.singles;
    for (int s = 0; s < starts; ++s) {
        if (allowed && !allowed->Has(s))
            continue;
        if (bestDepth > 0 && bestDepth <= 1)
            break;
        const int limit = bestDepth > 0 ? bestDepth - 1 : maxDepth;
        SearchGraph(graph, filter, s, false, limit, search, [&](int k) {
            if (!search.LevelOn(k))
                return true;
            const TNodeSet& level = search.level[k];
            for (int i = 0; i < graph.words; ++i)
                for (std::uint64_t b = level.w[i]; b != 0; b &= b - 1) {
                    const int y = i * 64 + std::countr_zero(b);
                    TNodeSet elim;
                    bool any = false;
                    for (int j = 0; j < graph.words; ++j) {
                        elim.w[j] = graph.weak[s].w[j] & graph.weak[y].w[j] & graph.singleSet.w[j];
                        any = any || elim.w[j] != 0;
                    }
                    if (y == s && s < graph.singles)
                        any = true;
                    if (any) {
                        FillChain(graph, filter, search, y, k, elim, technique, step);
                        bestDepth = k;
                        found = true;
                        return false;
                    }
                }
            return true;
        });
    }
    return found;
}

}  // namespace

bool FindXChain(const TStepGrid& grid, TStepScratch& scratch, TStep& step)
{
    const TLinkGraph& graph = LinkGraphOf(grid, scratch);
    int bestDepth = 0;
    bool found = false;
    TStep best;
    for (int d = 1; d <= 9; ++d) {
        TNodeSet allowed;
        for (int n = 0; n < graph.singles; ++n)
            if (graph.nodes[n].digit == d)
                allowed.Add(n);
        if (ShortestChain(grid, scratch, best, tqXChain, &allowed, skHouse, false, 11, bestDepth)) {
            step = best;
            step.digit = static_cast<std::uint8_t>(d);
            found = true;
        }
    }
    return found;
}

bool FindXyChain(const TStepGrid& grid, TStepScratch& scratch, TStep& step)
{
    const TLinkGraph& graph = LinkGraphOf(grid, scratch);
    TNodeSet allowed;
    for (int n = 0; n < graph.singles; ++n)
        if (std::popcount(grid.candidates[graph.nodes[n].cells[0]]) == 2)
            allowed.Add(n);
    int bestDepth = 0;
    return ShortestChain(grid, scratch, step, tqXYChain, &allowed, skCell, false, 13, bestDepth);
}

bool FindAic(const TStepGrid& grid, TStepScratch& scratch, TStep& step)
{
    int bestDepth = 0;
    return ShortestChain(grid, scratch, step, tqAic, nullptr, skCell | skHouse, true, 11, bestDepth);
}
