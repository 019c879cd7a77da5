// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "help/HelpScramble.h"

namespace {

TEST(HelpScramble, EveryCharacterSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    for (std::uint32_t seed : {0u, 1u, 77u, 0xFFFFFFFFu}) {
        const std::string stored = ScrambleHelpLine(all, seed);
        ASSERT_EQ(stored.size(), 512u);
        EXPECT_EQ(DescrambleHelpLine(stored), all) << "seed " << seed;
        for (char c : stored) {
            const auto b = static_cast<unsigned char>(c);
            EXPECT_TRUE(b >= 32 && b <= 95) << "stored byte " << int(b) << " is not printable";
        }
    }
}

TEST(HelpScramble, NoiseVariesTheStoredBytesButNotTheText)
{
    const std::string text(40, 'e');
    std::set<std::string> pairs;
    const std::string stored = ScrambleHelpLine(text, 5);
    for (std::size_t i = 0; i < stored.size(); i += 2)
        pairs.insert(stored.substr(i, 2));
    EXPECT_GT(pairs.size(), 4u) << "the unnamed bits carry no noise";
    EXPECT_EQ(ScrambleHelpLine(text, 5), stored) << "the same seed must give the same bytes";
}

TEST(HelpScramble, DescramblesByTheFixedConstants)
{
    // 'A' = bits 0 and 6 -> word bits 5 and 3 = 40 -> bytes 32 + 40 and 32 + 0.
    EXPECT_EQ(DescrambleHelpLine("H "), "A");
    // Noise in the unnamed bits 1, 4, 6 and 9 changes nothing.
    const int noisy = 40 + 2 + 16 + 64 + 512;
    EXPECT_EQ(DescrambleHelpLine(std::string{char(32 + (noisy & 63)), char(32 + (noisy >> 6))}), "A");
    // Bytes below the offset wrap around in 16 bits: w = $FFE0 sets positions 5, 10, 7, 11, 8.
    EXPECT_EQ(DescrambleHelpLine(std::string(2, '\0')), std::string(1, char(1 + 2 + 8 + 32 + 128)));
}

TEST(HelpScramble, AnOddLastByteIsIgnored)
{
    const std::string stored = ScrambleHelpLine("abc", 3);
    EXPECT_EQ(DescrambleHelpLine(stored + "Q"), "abc");
    EXPECT_EQ(DescrambleHelpLine("Q"), "");
    EXPECT_EQ(DescrambleHelpLine(""), "");
}

TEST(HelpScramble, TheBitTableNamesEightDifferentPositionsReachableFromTheTwoBytes)
{
    std::set<int> seen(HelpBitPositions.begin(), HelpBitPositions.end());
    EXPECT_EQ(seen.size(), 8u);
    for (int pos : HelpBitPositions)
        EXPECT_TRUE(pos >= 0 && pos < 2 * HelpScrambleShift) << pos;
}

}  // namespace
