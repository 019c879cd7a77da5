// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stored form of the help lines.
//
// Every shown character (one Latin-1 byte) is stored as two bytes b1, b2. Each is reduced by
// HelpScrambleOffset in 16-bit arithmetic, and the two form one word
//
//     w = (b2 - offset) << HelpScrambleShift  |  (b1 - offset)
//
//     bit   15 .. 12 | 11 10  9  8  7  6 |  5  4  3  2  1  0
//           b2 only  |  b2, bits 0..5    |  b1, bits 0..5      (b1's bit 6 also lands on 6)
//
// Bit j of the shown character (j = 0 lowest) is bit HelpBitPositions[j] of w. All eight
// positions lie in 0..11, so each can be set from the low six bits of one reduced byte; the
// scrambler keeps both reduced bytes within 0..63, which makes every stored byte printable
// ASCII (32..95), and fills the four unnamed bits with noise. An odd last byte carries nothing.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::uint16_t HelpScrambleOffset = 32;
inline constexpr int HelpScrambleShift = 6;
inline constexpr std::array<int, 8> HelpBitPositions = {5, 10, 2, 7, 0, 11, 3, 8};

// The shown line (Latin-1 bytes) of a stored line.
std::string DescrambleHelpLine(std::string_view stored);

// The stored form of a shown line: two bytes of 32..95 per character. The noise bits come
// from noiseSeed, so the same line and seed always give the same bytes.
std::string ScrambleHelpLine(std::string_view shown, std::uint32_t noiseSeed);
