#include "featuremodel3d/PathInputs.h"

#include "featuremodel3d/OperationInputs.h"
#include "geomix/topology/MbSolid.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/PartObject.h"
#include "profilemodel3d/SketchKind.h"
#include "profilemodel3d/SketchRecord.h"

namespace model::operation {

unsigned GetPath(const PartObject& operation, const PartRebuildResult& part, const MbSolid* body,
                 const RefList& path, std::vector<SPtr<const MbCurve3D>>& curves)
{
    curves.clear();
    if (path.empty())
        return builderr::BadRecord;
    for (const ObjectRef& reference : path) {
        const PartObject* object = FindBefore(operation, part, reference);
        if (object && object->GetKind().kind == sketch::kind) {
            std::vector<SPtr<const MbCurve3D>> pieces;
            if (const unsigned made = sketch::MakePath(*object, pieces); made != builderr::None)
                return made;
            curves.insert(curves.end(), pieces.begin(), pieces.end());
            continue;
        }
        SPtr<const MbCurve3D> curve;
        if (object) {
            if (const auto* curveObject =
                    QueryInterface<IfAnyCurve>(static_cast<const IfFeature*>(object)))
                curve = curveObject->GetCurve();
        } else if (body && reference.path.IsEmpty() && reference.objType == otype::Unknown) {
            if (const MbCurveEdge* edge = body->FindEdgeByName(reference.name))
                curve = edge->GetCurve();
        }
        if (!curve)
            return builderr::MissingReference;
        curves.push_back(std::move(curve));
    }
    return builderr::None;
}

} // namespace model::operation
