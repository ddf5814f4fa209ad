#include "datummodel3d/Axes/D3AxisUtils.h"

#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/SurfaceAxis.h"
#include "partmodel3d/PartObject.h"

namespace D3AxisUtils {

using namespace model::datum;

std::optional<MbCartPoint3D> GetAxisPoint(const IfComponent& owner, const ObjectRef& ref)
{
    return PointOf(owner, ref);
}

std::optional<MbPlacement3D> GetAxisPlane(const IfComponent& owner, const ObjectRef& ref)
{
    return PlacementOfRef(owner, ref);
}

std::optional<MbAxis3D> GetAxisSurf(const IfComponent& owner, const ObjectRef& ref)
{
    if (std::optional<MbAxis3D> line = LineOfRef(owner, ref))
        return line;
    Located found;
    if (std::optional<MbPlacement3D> axis = SurfaceAxisOf(SurfaceOfRef(owner, ref, found))) {
        axis->Transform(found.toOwner);
        return MbAxis3D(axis->GetOrigin(), axis->GetAxisZ());
    }
    // An operation turned about an axis names it in its record.
    const std::optional<Located> object = Locate(owner, ref);
    const PartObject* operation = object ? GetPartObject(object->object) : nullptr;
    const auto* axisRef = operation ? operation->GetRecord().GetAs<ObjectRef>("axis") : nullptr;
    if (!axisRef)
        return std::nullopt;
    std::optional<MbAxis3D> line = LineOfRef(*object->component, *axisRef);
    if (line)
        line->Transform(object->toOwner);
    return line;
}

} // namespace D3AxisUtils
