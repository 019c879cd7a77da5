// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpScramble.h"

std::string DescrambleHelpLine(std::string_view stored)
{
    std::string shown;
    shown.reserve(stored.size() / 2);
    for (std::size_t i = 0; i + 1 < stored.size(); i += 2) {
        const auto r1 = static_cast<std::uint16_t>(static_cast<unsigned char>(stored[i]) - HelpScrambleOffset);
        const auto r2 = static_cast<std::uint16_t>(static_cast<unsigned char>(stored[i + 1]) - HelpScrambleOffset);
        const auto w = static_cast<std::uint16_t>((r2 << HelpScrambleShift) | r1);
        unsigned ch = 0;
        for (int j = 0; j < 8; ++j)
            ch |= ((w >> HelpBitPositions[j]) & 1u) << j;
        shown.push_back(static_cast<char>(ch));
    }
    return shown;
}

std::string ScrambleHelpLine(std::string_view shown, std::uint32_t noiseSeed)
{
    unsigned namedBits = 0;
    for (int pos : HelpBitPositions)
        namedBits |= 1u << pos;

    std::uint32_t noise = noiseSeed * 2654435761u + 12345u;
    std::string stored;
    stored.reserve(shown.size() * 2);
    for (char c : shown) {
        noise = noise * 1103515245u + 12345u;  // a plain LCG: the noise only has to vary
        unsigned w = (noise >> 16) & 0x0FFFu & ~namedBits;
        const auto ch = static_cast<unsigned char>(c);
        for (int j = 0; j < 8; ++j)
            if (ch & (1u << j))
                w |= 1u << HelpBitPositions[j];
        stored.push_back(static_cast<char>(HelpScrambleOffset + (w & 63u)));
        stored.push_back(static_cast<char>(HelpScrambleOffset + ((w >> HelpScrambleShift) & 63u)));
    }
    return stored;
}
