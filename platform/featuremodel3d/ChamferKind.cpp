// The chamfer kind: its registration and its builder.
#include "featuremodel3d/BodyItems.h"
#include "featuremodel3d/BuildErrors.h"
#include "featuremodel3d/ChamferRecord.h"
#include "featuremodel3d/FilletRecord.h"
#include "featuremodel3d/OperationKind.h"
#include "geomix/Math.h"
#include "geomix/naming/MbNameMaker.h"
#include "geomix/operations/EdgeBlendSolid.h"
#include "geomix/topology/MbFace.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

#include <cmath>

namespace model::chamfer {

namespace {

// The second distance the parameters give; false for an angle that gives none (beyond
// (0, 90) degrees by more than the model's smallest length, or not finite).
bool SecondDistance(const Parameters& parameters, double& distance)
{
    if (parameters.chamferType == ChamferType::twoDistances) {
        distance = parameters.distance2;
        return true;
    }
    if (!(parameters.angle >= Math::minLength && parameters.angle <= 90.0 - Math::minLength))
        return false;
    distance = parameters.distance1 * std::tan(parameters.angle * Math::DEGRAD);
    return true;
}

// The face of the edge that the first distance lies on.
MbName FirstFace(const MbSolid& body, const MbName& edgeName, bool direction)
{
    const MbCurveEdge* edge = body.FindEdgeByName(edgeName);
    const MbFace* plus = edge->GetFacePlus();
    const MbFace* minus = edge->GetFaceMinus();
    if (!plus || !minus)
        return {};
    const bool plusFirst = MbNameMaker::NameLess(plus->GetName(), minus->GetName());
    return (plusFirst != direction ? plus : minus)->GetName();
}

rebuild::BuildOutcome BuildChamfer(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const std::optional<Parameters> parameters = ReadRecord(object.GetRecord());
    if (!parameters || (parameters->chamferType != ChamferType::distanceAngle &&
                        parameters->chamferType != ChamferType::twoDistances)) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    if (parameters->cuttingCorner != 0) {
        outcome.errorCode = builderr::KernelCannot;
        return outcome;
    }
    double second = 0.0;
    if (!SecondDistance(*parameters, second)) {
        outcome.errorCode = builderr::BadSize;
        return outcome;
    }
    SPtr<const MbSolid> body;
    std::vector<MbName> edges;
    outcome.errorCode = operation::EdgesBefore(object, part, parameters->objects, body, edges);
    if (outcome.errorCode != builderr::None)
        return outcome;
    std::vector<MbEdgeChamfer> chamfers;
    for (MbName& edge : edges) {
        MbName face = FirstFace(*body, edge, parameters->direction);
        chamfers.push_back({std::move(edge), std::move(face), parameters->distance1, second});
    }
    outcome.errorCode = operation::ChangeBody(
        builderr::BlendFailed, outcome.result,
        [&](SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins) {
            return ChamferSolid(*body, chamfers, MbSNameMaker(object.GetId().GetMainName()), result,
                                origins);
        });
    return outcome;
}

const builder::impl::PartObjectRegistrar::Registration registration =
    builder::impl::PartObjectRegistrar::Get().Register(
        operation::MakeKind({kind,
                             "ChamferOperation",
                             objectType,
                             L"Chamfer",
                             MakeRecord(Parameters()),
                             BuildChamfer,
                             {fillet::edgesInterface},
                             {},
                             true,
                             {{42004, "angle"}, {42005, "distance1"}, {42006, "distance2"}}}));

} // namespace

} // namespace model::chamfer
