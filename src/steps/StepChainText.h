// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Dutch words of the upper rungs' steps (chains, almost locked sets, forcing chains and
// nets); StepText.cpp hands these techniques to them.

#include <string>

#include "steps/Step.h"

// True for the techniques whose texts are made here.
bool IsChainTechnique(TTechnique technique);
std::string ChainShortText(const TStep& step);
std::string ChainLongText(const TStep& step);

// The pieces of the chain texts, for the whole proof (StepProof.h): the legend of the notation,
// a node ("r2k3=4"), why it follows (" (de enige plaats van de 4 in rij 2)", empty for an
// assumption) and the step's conclusion ("vervalt de 4 in rij 2 kolom 5").
std::string ChainLegend();
std::string ChainNodeText(const TStepNode& node);
std::string ChainRuleText(const TStepNode& node);
std::string ChainConclusionText(const TStep& step);
