#pragma once
// Deleting what components keep for drawing. Kinds, as bits, deleted in this order:
// 4 what a component computed for drawing its body (IfComponent::ResetDrawData); 2 what its
// painter keeps (IfPainter3D::ClearDrawData with all updates, deep); 1 the grid of its body
// (DetailSolid::DeleteAllGrids); 8 the grids of it and of the components below it
// (IfComponent::ResetGrids, its own first).
class IfComponent;
class IfSomething;

namespace drawdata {
inline constexpr int componentData = 4;
inline constexpr int painterData = 2;
inline constexpr int grids = 1;
inline constexpr int treeGrids = 8;
} // namespace drawdata

// Deletes the kinds' draw data of the component when it is, or shows, the target; otherwise
// looks for the target in the components below it, in order. Nothing for an object that is no
// component.
void DeleteComponentDrawData(IfSomething* component, const IfComponent& target, int kinds);
