// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Well-known hard puzzles as 81-character lines in reading order ("." for an empty cell), with
// their solutions. Each solution was checked with Debian's qqwing (--solve --count-solutions),
// which also found each of them unique. The tests and the benchmark share this table.

#include <string_view>

struct TFamousPuzzle {
    std::string_view name;
    std::string_view puzzle;
    std::string_view solution;
};

inline constexpr TFamousPuzzle FamousPuzzles[] = {
    {"Inkala 2012",
     "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..",
     "812753649943682175675491283154237896369845721287169534521974368438526917796318452"},
    {"AI Escargot",
     "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..",
     "162857493534129678789643521475312986913586742628794135356478219241935867897261354"},
    {"Golden Nugget",
     ".......39.....1..5..3.5.8....8.9...6.7...2...1..4.......9.8..5..2....6..4..7.....",
     "751846239892371465643259871238197546974562318165438927319684752527913684486725193"},
    {"Easter Monster",
     "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1",
     "174385962293467158586192734451923876928674315367851249719548623635219487842736591"},
    {"Norvig top95 #1",
     "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......",
     "417369825632158947958724316825437169791586432346912758289643571573291684164875293"},
    {"Norvig hardest #1",
     "85...24..72......9..4.........1.7..23.5...9...4...........8..7..17..........36.4.",
     "859612437723854169164379528986147352375268914241593786432981675617425893598736241"},
    {"Norvig hardest #2",
     "..53.....8......2..7..1.5..4....53...1..7...6..32...8..6.5....9..4....3......97..",
     "145327698839654127672918543496185372218473956753296481367542819984761235521839764"},
    {"Norvig hardest #3",
     "12.3....435....1....4........54..2..6...7.........8.9...31..5.......9.7.....6...8",
     "126395784359847162874621953985416237631972845247538691763184529418259376592763418"},
};

// Norvig's "hard1", which looks like a puzzle but has many solutions.
inline constexpr std::string_view NorvigHard1 =
    ".....6....59.....82....8....45........3........6..3.54...325..6..................";

// "hard1" with two more digits that leave it without a solution. Before the triads the solver
// needed 13,359 nodes to show it, more than the 10,000 it was then allowed, and the game said
// nothing; the triads refute it at the start.
inline constexpr std::string_view Hard1WithoutSolution =
    ".....6....59..4..82....8....45....6...3........6..3.54...325..6..................";
