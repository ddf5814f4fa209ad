#pragma once
// Which model object an edit request on a shown object really edits, and whether it may be
// edited now. The window edits nothing itself: what this answers goes to the main process.
#include "partmodel3d/CompTrObject.h"

class IfD3VisualEditor;

// The object to edit, or an empty one when nothing may be edited. Refused while the editor's
// document runs a binding or is in sketch mode and while the editor's objects may not be edited;
// a generated instance is replaced by the outermost object that generated one of its owner
// chain; an instance of its own assembly, an object without an edit command, an excluded or
// unbuilt object are refused. `fullCheck` is false for edits that only look at the object.
CompTrObject<IfSomething> GetObjectForEdit(IfD3VisualEditor* editor,
                                           CompTrObject<IfSomething> object, bool fullCheck);
