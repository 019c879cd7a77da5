// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own help text in its stored, scrambled form (see HelpScramble.h), in page
// order, 25 lines to a page: the first line of a page is its title, the others its body rows.
// The definition is generated at build time from help/*.txt by tools/zifferon_helpc.

#include <span>
#include <string_view>

extern const std::span<const std::string_view> HelpLines;
