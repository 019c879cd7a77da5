// SPDX-License-Identifier: GPL-3.0-or-later
// The candidate reduction. The behaviour tests run against both implementations, the
// program's (TReduction) and the literal exhaustive one (TReductionOracle); the
// differential tests then compare the two on large numbers of random houses and boards.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>

#include "aids/Reduction.h"
#include "aids/ReductionBoards.h"
#include "aids/ReductionOracle.h"
#include "support/Boards.h"

namespace {

// The sanitizer build runs the oracle some 30 times slower: it leaves out the few cases in
// which the oracle walks near-empty boards, and runs fewer random boards.
#ifdef ZIFFERON_SANITIZE_BUILD
constexpr bool kSanitizerBuild = true;
#else
constexpr bool kSanitizerBuild = false;
#endif

TDigitSet Digits(std::initializer_list<int> digits)
{
    TDigitSet s = 0;
    for (const int d : digits)
        s |= DigitBit(d);
    return s;
}

TCandidateSets SetsOf(const TBoard& board)
{
    TCandidateSets sets;
    ComputeCandidates(board, sets);
    return sets;
}

std::string SetText(TDigitSet s)
{
    std::string text = "{";
    for (int d = 0; d <= 15; ++d)
        if (s & (1u << d))
            text += (text.size() > 1 ? "," : "") + std::to_string(d);
    return text + "}";
}

// Equal Candidates tables; otherwise names the first few cells that differ.
::testing::AssertionResult SameCandidates(const TCandidateSets& expected,
                                          const TCandidateSets& actual)
{
    std::ostringstream diff;
    int differences = 0;
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x)
            if (expected.Candidates[x][y] != actual.Candidates[x][y] && ++differences <= 4)
                diff << " (" << x << "," << y << ") expected " << SetText(expected.Candidates[x][y])
                     << " got " << SetText(actual.Candidates[x][y]) << ";";
    if (differences == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differences << " cells differ:" << diff.str();
}

// Missing sets as they were: the reduction narrows nothing but Candidates.
::testing::AssertionResult SameMissingSets(const TCandidateSets& before, const TCandidateSets& after)
{
    for (int i = 1; i <= 9; ++i)
        if (before.RowMissing[i] != after.RowMissing[i] ||
            before.ColMissing[i] != after.ColMissing[i] ||
            before.GroupMissing[i] != after.GroupMissing[i])
            return ::testing::AssertionFailure() << "a missing set of house " << i << " changed";
    return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------------------------------
// Behaviour, on both implementations.

template <class TImpl>
class ReductionStages : public ::testing::Test {
protected:
    static constexpr bool kSlowHere = std::is_same_v<TImpl, TReductionOracle> && kSanitizerBuild;

    static void Press(TCandidateSets& sets)
    {
        TImpl reduction(sets);
        reduction.ReduceHouses();
        reduction.ReduceInteractions();
    }
};

struct ImplementationNames {
    template <class T>
    static std::string GetName(int)
    {
        return std::is_same_v<T, TReduction> ? "Fast" : "Oracle";
    }
};

using Implementations = ::testing::Types<TReduction, TReductionOracle>;
TYPED_TEST_SUITE(ReductionStages, Implementations, ImplementationNames);

TYPED_TEST(ReductionStages, PressOnEmptyBoardChangesNothing)
{
    if (this->kSlowHere)
        GTEST_SKIP() << "the oracle walks 27 x 9! assignments here";
    const TCandidateSets before = SetsOf(TBoard{});
    TCandidateSets sets = before;
    this->Press(sets);
    EXPECT_TRUE(SameCandidates(before, sets));
    EXPECT_TRUE(SameMissingSets(before, sets));
}

TYPED_TEST(ReductionStages, HousesAreLoadedInHouseOrder)
{
    TCandidateSets sets;
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            sets.Candidates[x][y] = TDigitSet(10 * x + y);  // any distinct values will do
    TypeParam reduction(sets);
    for (int k = 1; k <= 9; ++k)
        reduction.HouseUnion[k] = FullDigitSet;

    reduction.LoadGroupHouse(6);  // columns 7..9, rows 4..6, row by row
    const int group6[10] = {0, 74, 84, 94, 75, 85, 95, 76, 86, 96};
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(reduction.HouseSets[k], group6[k]) << "position " << k;
        EXPECT_EQ(reduction.HouseUnion[k], 0) << "position " << k;
    }
    reduction.LoadRowHouse(3);
    EXPECT_EQ(reduction.HouseSets[2], 23);
    reduction.LoadColHouse(3);
    EXPECT_EQ(reduction.HouseSets[2], 32);
}

// Row 2 holds {1,2}, {1,2}, {1,2,3} and six open cells. The pair takes 1 and 2, so the
// third cell keeps only 3 and the rest of the row loses 1, 2 and 3. Later houses see this:
// column 3 loses 3 below, group 1 loses 1, 2 and 3 in its other rows.
TYPED_TEST(ReductionStages, PairInRowLeavesTheThirdCellItsOwnDigit)
{
    if (this->kSlowHere)
        GTEST_SKIP() << "the oracle walks 26 open houses here";
    TCandidateSets sets = SetsOf(TBoard{});
    sets.Candidates[1][2] = sets.Candidates[2][2] = Digits({1, 2});
    sets.Candidates[3][2] = Digits({1, 2, 3});
    TypeParam(sets).ReduceHouses();

    EXPECT_EQ(sets.Candidates[1][2], Digits({1, 2}));
    EXPECT_EQ(sets.Candidates[2][2], Digits({1, 2}));
    EXPECT_EQ(sets.Candidates[3][2], Digits({3}));
    for (int x = 4; x <= 9; ++x)
        EXPECT_EQ(sets.Candidates[x][2], Digits({4, 5, 6, 7, 8, 9})) << "column " << x;
    EXPECT_EQ(sets.Candidates[3][5], FullDigitSet & ~Digits({3}));
    EXPECT_EQ(sets.Candidates[1][1], Digits({4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(sets.Candidates[3][3], Digits({4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(sets.Candidates[4][1], FullDigitSet);
}

// Empty cells (2,1) and (3,1) both can take only 5: row 1 has no assignment and loses all
// nine sets, the filled cell (1,1) included; every column then holds an empty set, so all
// 81 sets end empty. The board and the missing sets stay as they were.
TYPED_TEST(ReductionStages, RowWithoutAssignmentEmptiesEverySetAfterOnePress)
{
    const TCandidateSets before = SetsOf(BoardFromRows(OnlyFiveTwiceInRow));
    ASSERT_EQ(before.Candidates[2][1], Digits({5}));
    ASSERT_EQ(before.Candidates[3][1], Digits({5}));
    ASSERT_EQ(before.Candidates[1][1], Digits({9}));

    TCandidateSets sets = before;
    TypeParam(sets).ReduceHouses();
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            EXPECT_EQ(sets.Candidates[x][y], 0) << "cell (" << x << "," << y << ")";
    TypeParam(sets).ReduceInteractions();
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            EXPECT_EQ(sets.Candidates[x][y], 0) << "cell (" << x << "," << y << ")";
    EXPECT_TRUE(SameMissingSets(before, sets));
}

// One interaction each: the digit 4 is taken out of `absentFrom` on an otherwise open
// board, and the interactions must remove it from exactly the cells `removedFrom`.
struct TInteractionCase {
    const char* name;
    std::array<std::pair<int, int>, 6> absentFrom;   // cells (x, y)
    std::array<std::pair<int, int>, 6> removedFrom;
};

const TInteractionCase kInteractionCases[] = {
    {"in group 1 only on row 2: leaves row 2 in groups 2 and 3",
     {{{1, 1}, {2, 1}, {3, 1}, {1, 3}, {2, 3}, {3, 3}}},
     {{{4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}}}},
    {"on row 2 only in group 1: leaves rows 1 and 3 of group 1",
     {{{4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}}},
     {{{1, 1}, {2, 1}, {3, 1}, {1, 3}, {2, 3}, {3, 3}}}},
    {"in group 1 only in column 2: leaves column 2 in groups 4 and 7",
     {{{1, 1}, {1, 2}, {1, 3}, {3, 1}, {3, 2}, {3, 3}}},
     {{{2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}, {2, 9}}}},
    {"in column 2 only in group 1: leaves columns 1 and 3 of group 1",
     {{{2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}, {2, 9}}},
     {{{1, 1}, {1, 2}, {1, 3}, {3, 1}, {3, 2}, {3, 3}}}},
};

TYPED_TEST(ReductionStages, InteractionsRemoveALockedDigit)
{
    for (const TInteractionCase& c : kInteractionCases) {
        SCOPED_TRACE(c.name);
        TCandidateSets sets = SetsOf(TBoard{});
        for (const auto& [x, y] : c.absentFrom)
            sets.Candidates[x][y] &= ~DigitBit(4);
        TCandidateSets expected = sets;
        for (const auto& [x, y] : c.removedFrom)
            expected.Candidates[x][y] &= ~DigitBit(4);

        TypeParam(sets).ReduceInteractions();
        EXPECT_TRUE(SameCandidates(expected, sets));
    }
}

// Group 2 holds 3 only on row 1, so the first press takes 3 out of row 1's cells (1,1) and
// (2,1), leaving them the pair {1,2}. Only the second press's house stage sees that pair
// and takes 1 and 2 from the rest of row 1 and group 1; a third press finds nothing more.
TYPED_TEST(ReductionStages, SecondPressNarrowsFurtherAndThenNothingChanges)
{
    if (this->kSlowHere)
        GTEST_SKIP() << "the oracle walks near-open houses here";
    TCandidateSets sets = SetsOf(TBoard{});
    sets.Candidates[1][1] = sets.Candidates[2][1] = Digits({1, 2, 3});
    for (int x = 4; x <= 6; ++x)
        for (int y = 2; y <= 3; ++y)
            sets.Candidates[x][y] &= ~DigitBit(3);

    this->Press(sets);
    EXPECT_EQ(sets.Candidates[1][1], Digits({1, 2}));
    EXPECT_EQ(sets.Candidates[2][1], Digits({1, 2}));
    EXPECT_EQ(sets.Candidates[5][1], FullDigitSet);
    EXPECT_EQ(sets.Candidates[2][3], FullDigitSet);
    const TCandidateSets afterFirst = sets;

    this->Press(sets);
    EXPECT_EQ(sets.Candidates[5][1], FullDigitSet & ~Digits({1, 2}));
    EXPECT_EQ(sets.Candidates[2][3], FullDigitSet & ~Digits({1, 2}));
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            EXPECT_EQ(sets.Candidates[x][y] & ~afterFirst.Candidates[x][y], 0)
                << "a press only removes digits";
    const TCandidateSets afterSecond = sets;

    this->Press(sets);
    EXPECT_TRUE(SameCandidates(afterSecond, sets));
}

// ---------------------------------------------------------------------------------------
// Differential: the program's reduction against the oracle.

using TRandom = std::mt19937;

int Below(TRandom& random, int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }

// A random candidate set as the reduction may meet it: a digit's bit with `percent` chance.
TDigitSet RandomSet(TRandom& random, int percent)
{
    TDigitSet s = 0;
    for (int d = 1; d <= 9; ++d)
        if (Below(random, 100) < percent)
            s |= DigitBit(d);
    return s;
}

// Nine sets of one house, built around a hidden assignment as on a real board: `filled`
// positions hold just their digit, the others their digit and random further ones (most
// houses leave out the filled digits, as candidates do). Then up to three faults: an empty
// set, a copy of another set (pairs, triples, clashes), a cell without its hidden digit, a
// full set, a single random digit. Now and then a set carries bits that are no digits.
// The density grows with the number of filled cells, which keeps the oracle's walk short.
void RandomHouse(TRandom& random, TDigitSet sets[10])
{
    int digit[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};  // the hidden assignment
    int order[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};  // order[1..filled] are filled
    std::shuffle(digit + 1, digit + 10, random);
    std::shuffle(order + 1, order + 10, random);
    const int filled = Below(random, 10);
    const int percent = 10 + Below(random, 20 + 10 * filled);
    const bool leaveOutPlaced = Below(random, 4) != 0;

    TDigitSet placed = 0;
    for (int n = 1; n <= filled; ++n)
        placed |= DigitBit(digit[order[n]]);
    for (int n = 1; n <= 9; ++n) {
        const int k = order[n];
        sets[k] = DigitBit(digit[k]);
        if (n > filled)
            sets[k] |= RandomSet(random, percent) & (leaveOutPlaced ? ~placed : FullDigitSet);
    }
    for (int faults = Below(random, 8); faults > 0 && faults < 4; --faults) {
        const int k = 1 + Below(random, 9);
        switch (Below(random, 5)) {
        case 0: sets[k] = 0; break;
        case 1: sets[k] = sets[1 + Below(random, 9)]; break;
        case 2: sets[k] &= ~DigitBit(digit[k]); break;
        case 3: sets[k] = FullDigitSet; break;
        default: sets[k] = DigitBit(1 + Below(random, 9)); break;
        }
    }
    for (int k = 1; k <= 9; ++k)
        if (Below(random, 400) == 0)
            sets[k] |= 0x8001;
}

class RandomHouses : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomHouses, FastUnionEqualsTheUnionOfAllAssignments)
{
    constexpr int kHouses = 12'500;
    TRandom random(GetParam());
    TCandidateSets unused;
    TReduction fast(unused);
    TReductionOracle oracle(unused);
    int withoutAssignment = 0, narrowed = 0, unchanged = 0;
    for (int n = 0; n < kHouses; ++n) {
        RandomHouse(random, fast.HouseSets);
        for (int k = 1; k <= 9; ++k) {
            oracle.HouseSets[k] = fast.HouseSets[k];
            fast.HouseUnion[k] = oracle.HouseUnion[k] = 0;
        }
        fast.ReduceHouse();
        oracle.ReduceHouse();

        bool same = true, empty = true, changed = false;
        for (int k = 1; k <= 9; ++k) {
            same = same && fast.HouseUnion[k] == oracle.HouseUnion[k];
            empty = empty && oracle.HouseUnion[k] == 0;
            changed = changed || oracle.HouseUnion[k] != (oracle.HouseSets[k] & FullDigitSet);
        }
        if (!same) {
            std::ostringstream text;
            for (int k = 1; k <= 9; ++k)
                text << "\n  " << SetText(oracle.HouseSets[k]) << " -> oracle "
                     << SetText(oracle.HouseUnion[k]) << ", fast " << SetText(fast.HouseUnion[k]);
            ADD_FAILURE() << "house " << n << text.str();
            return;
        }
        withoutAssignment += empty;
        narrowed += changed && !empty;
        unchanged += !changed;
    }
    // The houses must reach every outcome often, or the comparison proves little.
    EXPECT_GT(withoutAssignment, kHouses / 10);
    EXPECT_GT(narrowed, kHouses / 10);
    EXPECT_GT(unchanged, kHouses / 10);
}

// 8 x 12,500 = 100,000 houses.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomHouses,
                         ::testing::Values(1u, 2u, 3u, 20240611u, 77u, 4242u, 99991u, 123456789u));

bool EqualCandidates(const TCandidateSets& a, const TCandidateSets& b)
{
    return std::memcmp(a.Candidates, b.Candidates, sizeof a.Candidates) == 0;
}

// What two presses did to a table, for the checks that the cases reach every outcome.
struct TPressOutcome {
    bool firstChanged = false;   // the first press narrowed some set
    bool secondChanged = false;  // the second press narrowed further
    bool allEmpty = false;       // the first press left every set empty
};

// Runs two presses on both implementations, comparing the tables after every stage.
TPressOutcome ComparePresses(const TCandidateSets& start, const std::string& what)
{
    SCOPED_TRACE(what);
    TCandidateSets fast = start, oracle = start;
    TCandidateSets afterPress[3] = {start, start, start};
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        ReduceHouses(fast);
        OracleReduceHouses(oracle);
        EXPECT_TRUE(SameCandidates(oracle, fast)) << "after the houses";
        ReduceInteractions(fast);
        OracleReduceInteractions(oracle);
        EXPECT_TRUE(SameCandidates(oracle, fast)) << "after the interactions";
        EXPECT_TRUE(SameMissingSets(start, fast));
        afterPress[press] = fast;
    }
    TPressOutcome outcome;
    outcome.firstChanged = !EqualCandidates(start, afterPress[1]);
    outcome.secondChanged = !EqualCandidates(afterPress[1], afterPress[2]);
    outcome.allEmpty = EqualCandidates(afterPress[1], TCandidateSets{});
    return outcome;
}

TEST(ReductionDifferential, FixedBoards)
{
    if (!kSanitizerBuild) {
        EXPECT_FALSE(ComparePresses(SetsOf(TBoard{}), "empty board").firstChanged);
    }
    EXPECT_TRUE(ComparePresses(SetsOf(BoardFromRows(EasyPuzzle)), "easy puzzle").secondChanged);
    EXPECT_FALSE(ComparePresses(SetsOf(BoardFromRows(HardPuzzle)), "hard puzzle").firstChanged);
    EXPECT_TRUE(ComparePresses(SetsOf(BoardFromRows(OnlyFiveTwiceInRow)), "only 5, twice").allEmpty);
    EXPECT_FALSE(ComparePresses(SetsOf(BoardFromRows(EasySolution)), "solved board").firstChanged);

    TBoard conflicting = BoardFromRows(HardPuzzle);
    conflicting(9, 1) = {8, ckEntered};  // a second 8 in row 1
    EXPECT_TRUE(ComparePresses(SetsOf(conflicting), "hard puzzle with two 8s in row 1").allEmpty);
}

// A board from the solution of the easy puzzle: digits relabelled at random, `filled` cells
// kept, and `extra` random digits dropped on empty cells (which mostly break the rule).
TBoard RandomBoard(TRandom& random, int filled, int extra)
{
    int relabel[10];
    for (int d = 0; d <= 9; ++d)
        relabel[d] = d;
    std::shuffle(relabel + 1, relabel + 10, random);
    int order[81];
    for (int i = 0; i < 81; ++i)
        order[i] = i;
    std::shuffle(order, order + 81, random);

    const TBoard solution = BoardFromRows(EasySolution);
    TBoard board{};
    for (int n = 0; n < filled; ++n) {
        const int x = order[n] / 9 + 1, y = order[n] % 9 + 1;
        board(x, y).digit = static_cast<std::uint8_t>(relabel[solution.Digit(x, y)]);
    }
    for (int n = filled; n < filled + extra && n < 81; ++n) {
        const int x = order[n] / 9 + 1, y = order[n] % 9 + 1;
        board(x, y) = {static_cast<std::uint8_t>(1 + Below(random, 9)), ckEntered};
    }
    return board;
}

// A candidate table no board gives, around a hidden solution (the easy puzzle's, relabelled):
// `filled` cells hold just their digit, the others it and random further digits. Every
// third table has one fault: a cell loses its hidden digit or gets another single digit.
TCandidateSets RandomTable(TRandom& random)
{
    const TBoard solution = RandomBoard(random, 81, 0);
    const int percent = 10 + Below(random, 41);
    const int filledShare = Below(random, 50);
    TCandidateSets sets = SetsOf(solution);
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (Below(random, 100) >= filledShare)
                sets.Candidates[x][y] |= RandomSet(random, percent);
    if (Below(random, 3) == 0) {
        const int x = 1 + Below(random, 9), y = 1 + Below(random, 9);
        sets.Candidates[x][y] = Below(random, 2) != 0
                                    ? TDigitSet(sets.Candidates[x][y] & ~DigitBit(solution.Digit(x, y)))
                                    : DigitBit(1 + Below(random, 9));
    }
    return sets;
}

class RandomBoards : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomBoards, FastEqualsOracleOnEveryStage)
{
    const int kRounds = kSanitizerBuild ? 15 : 100;
    TRandom random(GetParam());
    int cases = 0, firstChanged = 0, secondChanged = 0, allEmpty = 0;
    const auto count = [&](const TPressOutcome& outcome) {
        ++cases;
        firstChanged += outcome.firstChanged;
        secondChanged += outcome.secondChanged;
        allEmpty += outcome.allEmpty;
    };
    for (int round = 0; round < kRounds; ++round) {
        const std::string tag = "round " + std::to_string(round);
        // Puzzles as users meet them: a valid board with 25..55 digits.
        count(ComparePresses(SetsOf(RandomBoard(random, 25 + Below(random, 31), 0)),
                             tag + ", puzzle"));
        // The same with one to three digits that may break the rule.
        count(ComparePresses(SetsOf(RandomBoard(random, 25 + Below(random, 31), 1 + Below(random, 3))),
                             tag + ", puzzle with extra digits"));
        // Random candidate tables.
        const TCandidateSets table = RandomTable(random);
        count(ComparePresses(table, tag + ", random table"));
    }
    // The cases must reach every outcome, or the comparison proves little.
    EXPECT_GT(firstChanged, cases / 2);
    EXPECT_GT(secondChanged, cases / 20);
    EXPECT_GT(allEmpty, cases / 10);
    EXPECT_LT(allEmpty, cases * 2 / 3);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomBoards, ::testing::Values(5u, 8u, 13u, 21u));

}  // namespace
