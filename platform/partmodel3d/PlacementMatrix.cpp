#include "partmodel3d/PlacementMatrix.h"

#include <cmath>

#include "geomix/MbMatrix3D.h"

namespace model {

bool IsUsablePlacementMatrix(const MbMatrix3D& matrix)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            if (!std::isfinite(matrix.El(row, column)))
                return false;
    MbMatrix3D inverse;
    return matrix.Div(inverse);
}

} // namespace model
