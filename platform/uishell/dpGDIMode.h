#pragma once
// How the drawing tool draws an object: the host's modes, whose numbers pass through unchanged
// (3 hidden-line pen, 4 first choose colour, 5 phantom, 1000 to 1100 one per choose group are
// the others).
enum dpGDIMode : int {
    dpHighlight = 0,
    dpSelected = 1,
    dpOwnColor = 2,
};
