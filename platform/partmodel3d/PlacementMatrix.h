#pragma once
// What a component's placement matrix (Component::GetPlacementMatrix) may be: finite and
// invertible. The controller that sets it and the file that reads it both refuse any other.
class MbMatrix3D;

namespace model {

bool IsUsablePlacementMatrix(const MbMatrix3D& matrix);

} // namespace model
