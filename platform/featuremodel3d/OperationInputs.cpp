#include "featuremodel3d/OperationInputs.h"

#include "featuremodel3d/ThinRecord.h"
#include "geomix/ModelExtent.h"
#include "geomix/curves/MbLine3D.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartRebuildResult.h"
#include "profilemodel3d/SketchKind.h"
#include "profilemodel3d/SketchRecord.h"

namespace model::operation {

const PartObject* FindBefore(const PartObject& operation, const PartRebuildResult& part,
                             const ObjectRef& reference)
{
    if (!reference.path.IsEmpty())
        return nullptr;
    const PartObject* object = part.FindByName(reference.name, reference.objType);
    return object && part.GetIndex(*object) < part.GetIndex(operation) ? object : nullptr;
}

unsigned GetProfile(const PartObject& operation, const PartRebuildResult& part,
                    const RefList& profiles, std::unique_ptr<MbPlanarProfile>& profile,
                    const MbMatrix3D* motion)
{
    profile.reset();
    if (profiles.empty())
        return builderr::BadRecord;
    if (profiles.size() > 1)
        return builderr::NotSupported;
    const PartObject* sketch = FindBefore(operation, part, profiles.front());
    if (!sketch || sketch->GetKind().kind != sketch::kind)
        return builderr::MissingReference;
    unsigned made = sketch::MakeProfile(*sketch, profile, motion);
    // A thin wall may run along an open contour.
    if (made == builderr::OpenProfile && HasThinWall(operation.GetRecord()))
        made = sketch::MakeOpenProfile(*sketch, profile, motion);
    if (made != builderr::None)
        return made;
    return ApplyThinWall(operation.GetRecord(), *profile);
}

unsigned GetAxis(const PartObject& operation, const PartRebuildResult& part,
                 const ObjectRef& reference, MbAxis3D& axis)
{
    const PartObject* object = FindBefore(operation, part, reference);
    // An axis built from its references: its line.
    const auto* line =
        object ? dynamic_cast<const MbCurve3D*>(object->GetResult().geometry.get()) : nullptr;
    if (line && line->IsStraight()) {
        MbCartPoint3D start;
        MbVector3D direction;
        line->PointOn(line->GetTMin(), start);
        line->FirstDer(line->GetTMin(), direction);
        if (const auto* infinite = dynamic_cast<const MbLine3D*>(line))
            start = infinite->GetOrigin();
        if (!Math::IsInExtent(start) || !Math::IsDirection(direction))
            return builderr::BadSize;
        axis = MbAxis3D(start, direction);
        return builderr::None;
    }
    const MbPlacement3D* placement =
        object ? object->GetRecord().GetAs<MbPlacement3D>("placement") : nullptr;
    if (!placement)
        return builderr::MissingReference;
    if (!Math::IsPlacement(*placement))
        return builderr::BadSize;
    axis = MbAxis3D(placement->GetOrigin(), placement->GetAxisZ());
    return builderr::None;
}

} // namespace model::operation
