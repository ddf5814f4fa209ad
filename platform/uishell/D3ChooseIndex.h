#pragma once
// Drawing modes of the choose groups: choose index i (0 to 16) is drawn in mode 1000 + i; the
// modes 1000 to 1100 are reserved for them.
#include "uishell/dpGDIMode.h"

struct D3ChooseIndex
{
    static constexpr int chooseAdded = 1000;
    static constexpr int chooseAddedEnd = 1100;
    static constexpr int lastIndex = 16;

    // The choose index of a mode; false (index unchanged) for a mode of no choose group.
    static bool Convert(int mode, int& index)
    {
        if (mode < chooseAdded || mode > chooseAdded + lastIndex)
            return false;
        index = mode - chooseAdded;
        return true;
    }
    // The mode of a choose index; -1 (every group) and indices past the last give mode 1000.
    static dpGDIMode Convert2Mode(int index)
    {
        return dpGDIMode(chooseAdded + (index >= 0 && index <= lastIndex ? index : 0));
    }
};
