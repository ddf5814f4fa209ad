#pragma once
// A component tree through the drawing tool: the model pass draws the body of each component's
// part (and the grid its part keeps for it, DetailSolid::GetGrid), the selection passes offer them (faces, edges and vertices, as PartPrimitive objects of
// pick kinds 14, 17, 19, seen through the component that holds them; whole bodies, by their
// shell threads, to a box pass). Each component is pushed as the tool's current component while
// its body is drawn; an instance's component lies at the instance's placement, multiplied into
// the tool's model matrix for it and its own sub-components.
#include "draw3d/ComponentDrawContext.h"
#include "draw3d/D3Draw.h"
#include "geomix/MbCube.h"
#include "partmodel3d/IfComponent.h"

namespace model {

void DrawComponent(D3Draw& tool, IfComponent& component);
// One object of the component drawn in a mode, with the matrix (when given) multiplied into the
// tool's model matrix for it; the component is pushed while it draws.
void DrawComponentObject(D3Draw& tool, IfComponent& component, const IfSomething& object,
                         int mode, const MbMatrix3D* matrix);
void SelectComponent(D3Draw& tool, IfComponent& component);
// The same in a context: only into the components, and only with the objects, that every filter
// of the context lets through.
void SelectComponent(const ComponentDrawContext& context, IfComponent& component);
// Grows the box by the bodies of the tree, in the coordinates of `component`.
void AddComponentGabarit(const IfComponent& component, MbCube& box);

} // namespace model
