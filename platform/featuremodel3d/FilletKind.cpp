// The fillet kind: its registration and its builder.
#include "featuremodel3d/BodyItems.h"
#include "featuremodel3d/BuildErrors.h"
#include "featuremodel3d/FilletRecord.h"
#include "featuremodel3d/OperationKind.h"
#include "geomix/operations/EdgeBlendSolid.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace model::fillet {

namespace {

rebuild::BuildOutcome BuildFillet(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const std::optional<Parameters> parameters = ReadRecord(object.GetRecord());
    if (!parameters) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    const bool byChord = parameters->method == FilletMethod::chord;
    const bool variable = parameters->method == FilletMethod::variableRadius;
    // A variable radius runs through its points.
    std::vector<std::pair<double, double>> law;
    if (variable) {
        if (parameters->radiusPoints.size() < 4 || parameters->radiusPoints.size() % 2 != 0) {
            outcome.errorCode = builderr::BadRecord;
            return outcome;
        }
        for (std::size_t i = 0; i < parameters->radiusPoints.size(); i += 2)
            law.emplace_back(parameters->radiusPoints[i], parameters->radiusPoints[i + 1]);
    }
    if (!byChord && !variable && parameters->method != FilletMethod::constantRadius) {
        outcome.errorCode = parameters->method >= FilletMethod::twoRadii &&
                                    parameters->method <= FilletMethod::variableRadius
                                ? builderr::KernelCannot
                                : builderr::BadRecord;
        return outcome;
    }
    if (parameters->keepEdge || parameters->autoEdge || parameters->cornerEveningUp ||
        parameters->cornerDetour) {
        outcome.errorCode = builderr::KernelCannot;
        return outcome;
    }
    SPtr<const MbSolid> body;
    std::vector<MbName> edges;
    outcome.errorCode = operation::EdgesBefore(object, part, parameters->objects, body, edges);
    if (outcome.errorCode != builderr::None)
        return outcome;
    const double value = byChord ? parameters->chord : parameters->radius;
    std::vector<MbEdgeFillet> fillets;
    for (MbName& edge : edges)
        fillets.push_back({std::move(edge), value, byChord, law});
    outcome.errorCode = operation::ChangeBody(
        builderr::BlendFailed, outcome.result,
        [&](SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins) {
            return FilletSolid(*body, fillets, MbSNameMaker(object.GetId().GetMainName()), result,
                               origins);
        });
    return outcome;
}

const builder::impl::PartObjectRegistrar::Registration registration =
    builder::impl::PartObjectRegistrar::Get().Register(
        operation::MakeKind({kind,
                             "FilletOperation",
                             objectType,
                             L"Fillet",
                             MakeRecord(Parameters()),
                             BuildFillet,
                             {edgesInterface},
                             {},
                             true,
                             {{42002, "radius"},
                              {42134, "radius2"},
                              {42358, "coefficient"},
                              {42135, "chord"}}}));

} // namespace

} // namespace model::fillet
