#include "featuremodel3d/PlaneInputs.h"

#include "featuremodel3d/BodyItems.h"
#include "featuremodel3d/OperationInputs.h"
#include "geomix/ModelExtent.h"
#include "geomix/surfaces/MbPlane.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"

namespace model::operation {

unsigned GetPlanes(const PartObject& operation, const PartRebuildResult& part,
                   const MbSolid& body, const RefList& objects,
                   std::vector<MbPlacement3D>& planes)
{
    planes.clear();
    for (const ObjectRef& reference : objects) {
        MbPlacement3D plane;
        if (const PartObject* object = FindBefore(operation, part, reference)) {
            if (const auto* built =
                    dynamic_cast<const MbPlane*>(object->GetResult().geometry.get()))
                plane = built->GetPlacement();
            else if (const auto* placement =
                         object->GetRecord().GetAs<MbPlacement3D>("placement"))
                plane = *placement;
            else
                return builderr::MissingReference;
        } else if (const unsigned found = FacePlane(body, reference, plane);
                   found != builderr::None) {
            return found;
        }
        if (!Math::IsPlacement(plane))
            return builderr::BadSize;
        planes.push_back(plane);
    }
    return builderr::None;
}

} // namespace model::operation
