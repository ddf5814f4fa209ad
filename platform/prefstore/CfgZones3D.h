#pragma once
// The zone group of the 3D settings. Callers read and write its items in place, always through
// OptionItem::Set, so the store's write rule holds for them as for every other option. The
// group also carries a mark of its own, which a writer sets (SetModified) after it changed an
// item, so that the group is saved as a whole.
#include "draw3d/DrawTmpVEFContainer.h"
#include "prefstore/OptionItem.h"

struct CfgZones3D
{
    // Visibility of zones, stored inverted: 0 zones shown, 1 hidden.
    OptionItem<int> hideZones{0};
    // Non-zero: new zones are defined in the global coordinate system.
    OptionItem<int> createInGlobalCS{0};

    // "drawEdges": zone edges are drawn, in the line style "zoneEdgeStyle" (0, 1 or 2) and the
    // colour "zoneEdgesCol" (0x00BBGGRR).
    OptionItem<int> drawEdges{1};
    OptionItem<int> zoneEdgeStyle{0};
    OptionItem<unsigned> zoneEdgesCol{0x00A06020u};
    // "fillFaces": zone faces are filled, with the colour and optical properties "zoneGridCol":
    // by default a light blue that shows the model through it, as previews do.
    OptionItem<int> fillFaces{1};
    OptionItem<AdvancedColor> zoneGridCol{
        DrawTmpVEFContainer::GetTransparencyColor(0x00F0D0A0u, true, true)};
    // "zoneCheckList": the kinds of objects that a zone takes into its bounds, one bit each;
    // every kind by default.
    OptionItem<unsigned char> zoneCheckList{0xFF};

    unsigned char GetState() const { return m_state; }
    // The same change of the state byte as an item's write: 0x02 set, 0x08 cleared.
    void SetModified() { option_state::MarkModified(m_state); }

private:
    unsigned char m_state = option_state::isDefault;
};
