#pragma once
// The layer of the choose (highlight) colours. The 3D window maps its choose groups onto these
// layers before it asks for a colour; chooseNoLayer has no colour of its own.

enum ChooseIndexLayered : int {
    chooseLayer0 = 0,
    chooseLayer1 = 1,
    chooseLayer2 = 2,
    chooseNoLayer = 3,
};
