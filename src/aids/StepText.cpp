// SPDX-License-Identifier: GPL-3.0-or-later
#include "aids/StepText.h"

#include <bit>

#include "aids/StepChainText.h"

namespace {

std::string CellName(int cell)
{
    return "rij " + std::to_string(CellRow(cell)) + " kolom " + std::to_string(CellCol(cell));
}

std::string HouseName(int house)
{
    static const char* const kinds[3] = {"rij ", "kolom ", "groep "};
    return kinds[house / 9] + std::to_string(house % 9 + 1);
}

// The first house of the step's pattern, or -1.
int FirstHouse(const TStep& step)
{
    return step.houses == 0 ? -1 : std::countr_zero(step.houses);
}

// "7 vervalt in 4 velden" for removals of one digit; "5 keuzes vervallen in 3 velden" for more.
std::string RemovalText(const TStep& step)
{
    int cells = 0, candidates = 0;
    TDigitSet digits = 0;
    for (const TDigitSet removed : step.removals) {
        if (removed == 0)
            continue;
        ++cells;
        candidates += std::popcount(removed);
        digits |= removed;
    }
    const std::string where = cells == 1 ? "1 veld" : std::to_string(cells) + " velden";
    if (std::popcount(digits) == 1)
        return std::to_string(std::countr_zero(digits)) + " vervalt in " + where;
    return std::to_string(candidates) + " keuzes vervallen in " + where;
}

}  // namespace

std::string TechniqueName(TTechnique technique)
{
    switch (technique) {
    case tqNakedSingle: return "enkel cijfer";
    case tqHiddenSingle: return "enige keuze";
    case tqPointing: return "wijzende keuzes";
    case tqClaiming: return "ingesloten keuzes";
    case tqNakedPair: return "naakt paar";
    case tqHiddenPair: return "verborgen paar";
    case tqNakedTriple: return "naakt drietal";
    case tqHiddenTriple: return "verborgen drietal";
    case tqNakedQuad: return "naakt viertal";
    case tqHiddenQuad: return "verborgen viertal";
    case tqXWing: return "X-vleugel";
    case tqSwordfish: return "zwaardvis";
    case tqJellyfish: return "kwal";
    case tqSkyscraper: return "wolkenkrabber";
    case tqTwoStringKite: return "vlieger";
    case tqTurbotFish: return "tarbot";
    case tqSimpleColouring: return "kleuren";
    case tqXYWing: return "XY-vleugel";
    case tqXYZWing: return "XYZ-vleugel";
    case tqWWing: return "W-vleugel";
    case tqXChain: return "X-keten";
    case tqXYChain: return "XY-keten";
    case tqAic: return "wisselketen";
    case tqAlsXz: return "bijna-verzamelingen";
    case tqCellForcingChain: return "veldketens";
    case tqHouseForcingChain: return "huisketens";
    case tqContradictionChain: return "tegenspraakketen";
    case tqForcingNet: return "dwingend net";
    case tqCount: break;
    }
    return "";
}

std::string StepShortText(const TStep& step)
{
    if (IsChainTechnique(step.technique))
        return ChainShortText(step);
    const std::string name = TechniqueName(step.technique);
    if (step.placeCell >= 0) {
        const std::string head = name + " (" + std::to_string(step.digit) + ")";
        const int house = FirstHouse(step);
        if (house >= 0)
            return head + " in " + HouseName(house) + ": " + CellName(step.placeCell);
        return head + ": " + CellName(step.placeCell);
    }
    std::string head = name;
    if (step.digit != 0)
        head += " (" + std::to_string(step.digit) + ")";
    return head + ": " + RemovalText(step);
}

std::string StepLongText(const TStep& step)
{
    if (IsChainTechnique(step.technique))
        return ChainLongText(step);
    const std::string digit = std::to_string(step.digit);
    switch (step.technique) {
    case tqNakedSingle:
        return "In " + CellName(step.placeCell) + " kan alleen nog de " + digit +
               " staan: alle andere cijfers staan al in de rij, de kolom of de groep van dit veld, "
               "of zijn weggestreept.";
    case tqHiddenSingle:
        return "In " + HouseName(FirstHouse(step)) + " kan de " + digit + " alleen nog in " +
               CellName(step.placeCell) + " staan: op elke andere plaats van dit huis is de " +
               digit + " uitgesloten.";
    default:
        return StepShortText(step) + ".";
    }
}
