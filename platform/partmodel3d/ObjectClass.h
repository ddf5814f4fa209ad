#pragma once
// The class of a drawable model object, as its painter reports it: the host's numbers, passed
// through unchanged (21 face, 22 edge, 23 vertex, 67 body, 105 surface, 3 sketch...). Callers
// compare and tabulate the numbers; no name is given to a number here.

enum ObjectClass : int {};
