#pragma once
// The choose groups of a visual editor, 0 to 16: each a highlighting state of its own. The
// numbers are the host's and pass through unchanged; -1 stands for every group where an
// operation accepts it.
enum ChooseIndex3D : int {
    chooseIndexAll = -1,
    chooseIndexFirst = 0,
    chooseIndexLast = 16,
};
