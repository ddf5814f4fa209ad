#pragma once
// The zone group of the 3D settings. Callers read and write its items in place, always through
// OptionItem::Set, so the store's write rule holds for them as for every other option.
#include "prefstore/OptionItem.h"

struct CfgZones3D
{
    // Visibility of zones, stored inverted: 0 zones shown, 1 hidden.
    OptionItem<int> hideZones{0};
    // Non-zero: new zones are defined in the global coordinate system.
    OptionItem<int> createInGlobalCS{0};
};
