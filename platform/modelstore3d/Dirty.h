#pragma once
// How much of a document's bounding box has to be computed again: none, all of it, or a level
// between (callers pass the host's numbers unchanged; a higher level asks for more).
enum class Dirty : unsigned char {
    none = 0,
    all = 3,
};
