#pragma once
// What a selection request does with the objects it is given.
enum SelectionType : int {
    selectionAdd = 0,
    selectionRemove = 1,
    selectionToggle = 2,
    selectionReplace = 3, // empty the selection first, then add
};
