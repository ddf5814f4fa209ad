#include "geomix/curves/MbCurve3D.h"

bool MbCurve3D::IsClosed() const
{
    return GetLimitPoint(1).IsSame(GetLimitPoint(2), Math::lengthEpsilon);
}

MbCartPoint3D MbCurve3D::GetLimitPoint(std::ptrdiff_t number) const
{
    MbCartPoint3D point;
    PointOn(number == 1 ? GetTMin() : GetTMax(), point);
    return point;
}
