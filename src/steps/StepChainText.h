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
