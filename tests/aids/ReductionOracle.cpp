// SPDX-License-Identifier: GPL-3.0-or-later
#include "aids/ReductionOracle.h"

void TReductionOracle::LoadRowHouse(int y)
{
    for (int x = 1; x <= 9; ++x) {
        HouseSets[x] = sets_.Candidates[x][y];
        HouseUnion[x] = 0;
    }
}

void TReductionOracle::LoadColHouse(int x)
{
    for (int y = 1; y <= 9; ++y) {
        HouseSets[y] = sets_.Candidates[x][y];
        HouseUnion[y] = 0;
    }
}

void TReductionOracle::LoadGroupHouse(int g)
{
    const int x0 = ((g - 1) % 3) * 3 + 1;
    const int y0 = ((g - 1) / 3) * 3 + 1;
    for (int i = 1; i <= 9; ++i) {
        HouseSets[i] = sets_.Candidates[x0 + (i - 1) % 3][y0 + (i - 1) / 3];
        HouseUnion[i] = 0;
    }
}

bool TReductionOracle::NextAssignment(bool resume)
{
    int& k = level_;
    enum { enter, advance } step;
    if (!resume) {
        k = 1;
        Available[1] = 1022;
        step = enter;
    } else {
        k = 9;
        step = advance;
    }
    for (;;) {
        if (step == enter) {
            Assignment[k] = 1;
            if (k > 1)
                Available[k] = Available[k - 1] & (Assignment[k - 1] ^ 1022);
        }
        const TDigitSet allowed = Available[k] & HouseSets[k];
        do
            Assignment[k] = TDigitSet(Assignment[k] << 1);
        while (Assignment[k] != 1024 && (Assignment[k] & allowed) == 0);
        if (Assignment[k] == 1024) {
            Assignment[k] = 0;
            if (k == 1)
                return false;
            --k;
            step = advance;
        } else {
            if (k == 9)
                return true;
            ++k;
            step = enter;
        }
    }
}

void TReductionOracle::AddAssignment()
{
    for (int k = 1; k <= 9; ++k)
        HouseUnion[k] |= Assignment[k];
}

void TReductionOracle::ReduceHouse()
{
    if (NextAssignment(false)) {
        AddAssignment();
        while (NextAssignment(true))
            AddAssignment();
    }
}

void TReductionOracle::ReduceHouses()
{
    for (int y = 1; y <= 9; ++y) {
        LoadRowHouse(y);
        ReduceHouse();
        for (int x = 1; x <= 9; ++x)
            sets_.Candidates[x][y] = HouseUnion[x];
    }
    for (int x = 1; x <= 9; ++x) {
        LoadColHouse(x);
        ReduceHouse();
        for (int y = 1; y <= 9; ++y)
            sets_.Candidates[x][y] = HouseUnion[y];
    }
    for (int g = 1; g <= 9; ++g) {
        LoadGroupHouse(g);
        ReduceHouse();
        const int x0 = ((g - 1) % 3) * 3 + 1;
        const int y0 = ((g - 1) / 3) * 3 + 1;
        for (int i = 1; i <= 9; ++i)
            sets_.Candidates[x0 + (i - 1) % 3][y0 + (i - 1) / 3] = HouseUnion[i];
    }
}

void TReductionOracle::BuildRowSegments()
{
    for (int s = 1; s <= 3; ++s)
        for (int y = 1; y <= 9; ++y) {
            Segments[s][y] = 0;
            for (int x = 3 * s - 2; x <= 3 * s; ++x)
                Segments[s][y] |= sets_.Candidates[x][y];
        }
}

void TReductionOracle::BuildColSegments()
{
    for (int s = 1; s <= 3; ++s)
        for (int x = 1; x <= 9; ++x) {
            Segments[s][x] = 0;
            for (int y = 3 * s - 2; y <= 3 * s; ++y)
                Segments[s][x] |= sets_.Candidates[x][y];
        }
}

void TReductionOracle::LockSegments()
{
    for (int p = 1; p <= 3; ++p)
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) {
                const int k = 3 * (p - 1) + i;
                TDigitSet X = 0;
                for (int a = 1; a <= 3; ++a)
                    if (a != j)
                        X |= Segments[a][k];
                TDigitSet Y = 0;
                for (int a = 1; a <= 3; ++a)
                    if (a != i)
                        Y |= Segments[j][3 * (p - 1) + a];
                const TDigitSet Z = X & Y;
                for (int a = 1; a <= 3; ++a) {
                    if (a != j)
                        Segments[a][k] &= Z;
                    if (a != i)
                        Segments[j][3 * (p - 1) + a] &= Z;
                }
            }
}

void TReductionOracle::ApplyRowSegments()
{
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            sets_.Candidates[x][y] &= Segments[(x - 1) / 3 + 1][y];
}

void TReductionOracle::ApplyColSegments()
{
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            sets_.Candidates[x][y] &= Segments[(y - 1) / 3 + 1][x];
}

void TReductionOracle::ReduceInteractions()
{
    BuildRowSegments();
    LockSegments();
    ApplyRowSegments();
    BuildColSegments();
    LockSegments();
    ApplyColSegments();
}

void OracleReduceHouses(TCandidateSets& sets)
{
    TReductionOracle(sets).ReduceHouses();
}

void OracleReduceInteractions(TCandidateSets& sets)
{
    TReductionOracle(sets).ReduceInteractions();
}
