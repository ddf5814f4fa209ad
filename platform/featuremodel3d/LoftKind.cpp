// The loft and lofted surface kinds: their registrations and their builder.
#include "featuremodel3d/BuildErrors.h"
#include "featuremodel3d/LoftRecord.h"
#include "featuremodel3d/OperationInputs.h"
#include "featuremodel3d/OperationKind.h"
#include "featuremodel3d/PartBody.h"
#include "featuremodel3d/PathInputs.h"
#include "geomix/ModelExtent.h"
#include "geomix/operations/LoftSolid.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace model::loft {

namespace {

// The factors of the two ends, then the thin wall's thicknesses.
std::vector<operation::VarParameterRow> LoftVariables()
{
    std::vector<operation::VarParameterRow> rows{{42830, "beginFactor"}, {42137, "endFactor"}};
    for (operation::VarParameterRow& row : operation::ThinVarParameters())
        rows.push_back(std::move(row));
    return rows;
}

// One point per section from x, y pairs in the sections' planes.
unsigned SectionPoints(const std::vector<const MbPlanarProfile*>& views, const NumberList& xy,
                       std::vector<MbCartPoint3D>& points)
{
    if (xy.size() != 2 * views.size())
        return builderr::BadRecord;
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (!Math::IsInExtent(xy[2 * i]) || !Math::IsInExtent(xy[2 * i + 1]))
            return builderr::BadSize;
        points.push_back(views[i]->GetPlacement().PointOn(xy[2 * i], xy[2 * i + 1]));
    }
    return builderr::None;
}

// A lofted solid, or with `surface` a lofted sheet, which is always a new body.
rebuild::BuildOutcome Build(PartObject& object, PartRebuildResult& part, bool surface)
{
    rebuild::BuildOutcome outcome;
    const std::optional<Parameters> parameters = ReadRecord(object.GetRecord());
    if (!parameters || parameters->beginType < 0 || parameters->beginType > 3 ||
        parameters->endType < 0 || parameters->endType > 3) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    const auto result = surface ? static_cast<std::int64_t>(OperationResult::newBody)
                                : static_cast<std::int64_t>(parameters->operationResult);
    outcome.errorCode = operation::CheckResult(result);
    if (outcome.errorCode != builderr::None)
        return outcome;
    // Guides, and ends along an object or closed in a dome: not on this kernel.
    if (!parameters->guides.empty() || parameters->axisLine.size() > 1 ||
        parameters->beginType >= 2 || parameters->endType >= 2) {
        outcome.errorCode = builderr::KernelCannot;
        return outcome;
    }
    // An end normal to its sketch is built as the default end.
    if (parameters->beginType == 1 || parameters->endType == 1)
        outcome.warnings.push_back(builderr::KernelCannot);

    std::vector<std::unique_ptr<MbPlanarProfile>> sections;
    std::vector<const MbPlanarProfile*> views;
    for (const ObjectRef& reference : parameters->profiles) {
        std::unique_ptr<MbPlanarProfile> section;
        outcome.errorCode = operation::GetProfile(object, part, {reference}, section);
        if (outcome.errorCode != builderr::None)
            return outcome;
        views.push_back(section.get());
        sections.push_back(std::move(section));
    }
    // With the point switch on, each section starts at its point; couplings tie a point of each
    // section (x, y in its sketch's plane).
    std::vector<MbCartPoint3D> starts;
    std::vector<MbLoftCoupling> couplings;
    if (parameters->pointSwitch)
        outcome.errorCode = SectionPoints(views, parameters->sectionPoints, starts);
    for (std::size_t i = 0;
         outcome.errorCode == builderr::None && i < parameters->couplings.size();
         i += 2 * views.size()) {
        const NumberList points(parameters->couplings.begin() + static_cast<long>(i),
                                parameters->couplings.begin() +
                                    static_cast<long>(std::min(i + 2 * views.size(),
                                                               parameters->couplings.size())));
        outcome.errorCode = SectionPoints(views, points, couplings.emplace_back());
    }
    // The centre line: curves as a sweep's path takes them.
    std::vector<SPtr<const MbCurve3D>> lineCurves;
    MbLoftCentreLine centreLine;
    if (outcome.errorCode == builderr::None && !parameters->axisLine.empty()) {
        const SPtr<const MbSolid> body = rebuild::GetBodyBefore(part, &object);
        outcome.errorCode =
            operation::GetPath(object, part, body.get(), parameters->axisLine, lineCurves);
        for (const SPtr<const MbCurve3D>& curve : lineCurves)
            centreLine.push_back(curve.get());
    }
    if (outcome.errorCode != builderr::None)
        return outcome;
    SPtr<MbSolid> tool;
    const MbResultType made =
        LoftSolid(views, parameters->IsClosed(), MbSNameMaker(object.GetId().GetMainName()), tool,
                  !surface, starts, couplings, centreLine);
    // Sections the loft cannot take (several regions, holes) or too few of them.
    if (made == rt_ParameterError)
        outcome.errorCode = views.size() < 2 ? builderr::BadRecord : builderr::KernelCannot;
    else
        outcome.errorCode = builderr::FromKernel(made);
    if (outcome.errorCode == builderr::None)
        outcome.errorCode = operation::ApplyResult(object, part, tool, result, outcome.result);
    return outcome;
}

const builder::impl::PartObjectRegistrar::Registration registration =
    builder::impl::PartObjectRegistrar::Get().Register(operation::MakeKind(
        {kind,
         "LoftOperation",
         bossType,
         L"Loft",
         MakeRecord(Parameters()),
         [](PartObject& object, PartRebuildResult& part) { return Build(object, part, false); },
         {operation::operationResultInterface},
         [](const ParamRecord& record) {
             return operation::ObjectTypeByResult(record, baseType, bossType, cutType);
         },
         true,
         LoftVariables()}));
const builder::impl::PartObjectRegistrar::Registration surfaceRegistration =
    builder::impl::PartObjectRegistrar::Get().Register(operation::MakeKind(
        {surfaceKind,
         "LoftSurface",
         surfaceType,
         L"Loft surface",
         MakeRecord(Parameters()),
         [](PartObject& object, PartRebuildResult& part) { return Build(object, part, true); },
         {},
         {},
         false}));

} // namespace

} // namespace model::loft
