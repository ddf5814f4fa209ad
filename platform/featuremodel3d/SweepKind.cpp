// The sweep, swept surface and pipe kinds: their registrations and their builders.
#include "featuremodel3d/BuildErrors.h"
#include "featuremodel3d/OperationInputs.h"
#include "featuremodel3d/OperationKind.h"
#include "featuremodel3d/OperationResult.h"
#include "featuremodel3d/PartBody.h"
#include "featuremodel3d/PathInputs.h"
#include "featuremodel3d/SweepRecord.h"
#include "geomix/operations/SweepSolid.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace model {

namespace {

// The path's curves, read against the part's body before the operation (for edges of it).
unsigned PathOf(const PartObject& object, const PartRebuildResult& part, const RefList& path,
                std::vector<SPtr<const MbCurve3D>>& curves, std::vector<const MbCurve3D*>& pieces)
{
    const SPtr<const MbSolid> body = rebuild::GetBodyBefore(part, &object);
    const unsigned found = operation::GetPath(object, part, body.get(), path, curves);
    pieces.clear();
    for (const SPtr<const MbCurve3D>& curve : curves)
        pieces.push_back(curve.get());
    return found;
}

// The tool joined to the part's body or cut from it, or the kernel's failure as its code (a
// path whose pieces do not chain, a size that makes no pipe: builderr::BadSize).
unsigned Finish(PartObject& object, PartRebuildResult& part, MbResultType made, SPtr<MbSolid> tool,
                std::int64_t operationResult, rebuild::BuildResult& result)
{
    if (made != rt_Success)
        return builderr::FromKernel(made);
    return operation::ApplyResult(object, part, std::move(tool), operationResult, result);
}

// A swept solid, or with `surface` a swept sheet, which is always a new body.
rebuild::BuildOutcome BuildSweep(PartObject& object, PartRebuildResult& part, bool surface)
{
    using namespace sweep;
    rebuild::BuildOutcome outcome;
    const std::optional<Parameters> parameters = ReadRecord(object.GetRecord());
    if (!parameters || parameters->shiftType < 0 || parameters->shiftType > 2) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    const std::int64_t result = surface
                                    ? static_cast<std::int64_t>(operation::OperationResult::newBody)
                                    : parameters->operationResult;
    outcome.errorCode = operation::CheckResult(result);
    std::unique_ptr<MbPlanarProfile> profile;
    if (outcome.errorCode == builderr::None)
        outcome.errorCode = operation::GetProfile(object, part, parameters->profiles, profile);
    std::vector<SPtr<const MbCurve3D>> curves;
    std::vector<const MbCurve3D*> path;
    if (outcome.errorCode == builderr::None)
        outcome.errorCode = PathOf(object, part, parameters->path, curves, path);
    if (outcome.errorCode != builderr::None)
        return outcome;
    const MbSNameMaker names(object.GetId().GetMainName());
    SPtr<MbSolid> tool;
    MbResultType made = rt_Success;
    if (parameters->bySurfaceNormal) {
        // The surface to follow is the body's along its edges: a path of anything else has none.
        const SPtr<const MbSolid> body = rebuild::GetBodyBefore(part, &object);
        std::vector<MbName> edges;
        for (const ObjectRef& reference : parameters->path) {
            if (!body || !reference.path.IsEmpty() || reference.objType != otype::Unknown ||
                !body->FindEdgeByName(reference.name)) {
                outcome.errorCode = builderr::MissingReference;
                return outcome;
            }
            edges.push_back(reference.name);
        }
        made = SweepOnSurfaceSolid(*profile, *body, edges, names, tool, !surface);
        // A section the pipe shell cannot take (several regions, holes).
        if (made == rt_ParameterError) {
            outcome.errorCode = builderr::KernelCannot;
            return outcome;
        }
    } else {
        made = SweepSolid(*profile, path, static_cast<MbSweepMotion>(parameters->shiftType),
                          names, tool, !surface);
    }
    outcome.errorCode = Finish(object, part, made, std::move(tool), result, outcome.result);
    return outcome;
}

rebuild::BuildOutcome BuildPipe(PartObject& object, PartRebuildResult& part)
{
    using namespace pipe;
    rebuild::BuildOutcome outcome;
    const std::optional<Parameters> parameters = ReadRecord(object.GetRecord());
    if (!parameters) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    outcome.errorCode = operation::CheckResult(parameters->operationResult);
    std::vector<SPtr<const MbCurve3D>> curves;
    std::vector<const MbCurve3D*> path;
    if (outcome.errorCode == builderr::None)
        outcome.errorCode = PathOf(object, part, parameters->path, curves, path);
    if (outcome.errorCode != builderr::None)
        return outcome;
    SPtr<MbSolid> tool;
    const MbResultType made = PipeSolid(path, parameters->outerDiameter, parameters->innerDiameter,
                                        MbSNameMaker(object.GetId().GetMainName()), tool);
    outcome.errorCode =
        Finish(object, part, made, std::move(tool), parameters->operationResult, outcome.result);
    return outcome;
}

const builder::impl::PartObjectRegistrar::Registration sweepRegistration =
    builder::impl::PartObjectRegistrar::Get().Register(
        operation::MakeKind({sweep::kind,
                             "EvolutionOperation",
                             sweep::bossType,
                             L"Sweep",
                             sweep::MakeRecord(sweep::Parameters()),
                             [](PartObject& object, PartRebuildResult& part) {
                                 return BuildSweep(object, part, false);
                             },
                             {operation::operationResultInterface},
                             [](const ParamRecord& record) {
                                 return operation::ObjectTypeByResult(
                                     record, sweep::baseType, sweep::bossType, sweep::cutType);
                             },
                             true,
                             operation::ThinVarParameters()}));
const builder::impl::PartObjectRegistrar::Registration pipeRegistration =
    builder::impl::PartObjectRegistrar::Get().Register(
        operation::MakeKind({pipe::kind,
                             "PipeOperation",
                             pipe::objectType,
                             L"Pipe",
                             pipe::MakeRecord(pipe::Parameters()),
                             BuildPipe,
                             {operation::operationResultInterface},
                             {},
                             true,
                             {{42139, "outerDiameter"}, {42140, "innerDiameter"}}}));
const builder::impl::PartObjectRegistrar::Registration surfaceRegistration =
    builder::impl::PartObjectRegistrar::Get().Register(operation::MakeKind(
        {sweep::surfaceKind,
         "EvolutionSurface",
         sweep::surfaceType,
         L"Sweep surface",
         sweep::MakeRecord(sweep::Parameters()),
         [](PartObject& object, PartRebuildResult& part) { return BuildSweep(object, part, true); },
         {},
         {},
         false}));

} // namespace

} // namespace model
