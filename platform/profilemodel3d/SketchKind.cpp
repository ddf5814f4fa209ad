#include "profilemodel3d/SketchKind.h"

#include "geomix/operations/SheetSolid.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PainterRow.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "profilemodel3d/SketchProfile.h"
#include "profilemodel3d/SketchRecord.h"

namespace model::sketch {

namespace {

// The class a sketch paints as: pick filters take a sketch, and a face of its region, by it.
constexpr ObjectClass sketchClass{3};

rebuild::BuildOutcome BuildSketch(PartObject& sketch, PartRebuildResult&)
{
    rebuild::BuildOutcome outcome;
    std::unique_ptr<MbPlanarProfile> profile;
    outcome.errorCode = MakeProfile(sketch, profile);
    if (outcome.errorCode != builderr::None)
        return outcome;
    SPtr<MbSolid> region;
    outcome.errorCode = builderr::FromKernel(
        SheetSolid(*profile, MbSNameMaker(sketch.GetId().GetMainName()), region));
    outcome.result.item = region;
    return outcome;
}

std::shared_ptr<const KindInfo> MakeSketchKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = kind;
    info->className = "Sketch";
    info->objectType = objectType;
    info->baseName = L"Sketch";
    SetPlacement(info->defaults, MbPlacement3D());
    info->interfaces.push_back({kind, {}});
    info->interfaces.push_back(PainterRow(sketchClass));
    info->builder = BuildSketch;
    return info;
}

// Registered while the library is loaded.
const builder::impl::PartObjectRegistrar::Registration registration =
    builder::impl::PartObjectRegistrar::Get().Register(MakeSketchKind());

} // namespace

namespace {

using ProfileMaker = MbResultType (*)(const MbPlacement3D&, const std::vector<SketchSegment>&,
                                      SimpleName, std::unique_ptr<MbPlanarProfile>&);

unsigned Profile(ProfileMaker make, const PartObject& sketch,
                 std::unique_ptr<MbPlanarProfile>& profile, const MbMatrix3D* motion)
{
    profile.reset();
    const ParamRecord& record = sketch.GetRecord();
    const MbPlacement3D* placement = GetPlacement(record);
    const std::optional<std::vector<SketchSegment>> segments = GetSegments(record);
    if (!placement || !segments)
        return builderr::BadRecord;
    MbPlacement3D plane = *placement;
    if (motion)
        plane.Transform(*motion);
    const MbResultType made = make(plane, *segments, sketch.GetId().GetMainName(), profile);
    // A sketch without a segment, or with one that has no extent, makes no section: that is a
    // fault of its profile; a value outside the model extent is a bad size.
    if (made == rt_ParameterError)
        return IsInModelExtent(plane, *segments) ? builderr::BadProfile : builderr::BadSize;
    return builderr::FromKernel(made);
}

} // namespace

unsigned MakeProfile(const PartObject& sketch, std::unique_ptr<MbPlanarProfile>& profile,
                     const MbMatrix3D* motion)
{
    return Profile(MakeSketchProfile, sketch, profile, motion);
}

unsigned MakeOpenProfile(const PartObject& sketch, std::unique_ptr<MbPlanarProfile>& profile,
                         const MbMatrix3D* motion)
{
    return Profile(MakeSketchOpenProfile, sketch, profile, motion);
}

unsigned MakePath(const PartObject& sketch, std::vector<SPtr<const MbCurve3D>>& curves)
{
    curves.clear();
    const ParamRecord& record = sketch.GetRecord();
    const MbPlacement3D* placement = GetPlacement(record);
    const std::optional<std::vector<SketchSegment>> segments = GetSegments(record);
    if (!placement || !segments)
        return builderr::BadRecord;
    const MbResultType made = MakeSketchPath(*placement, *segments, curves);
    if (made == rt_ParameterError)
        return IsInModelExtent(*placement, *segments) ? builderr::BadProfile : builderr::BadSize;
    return builderr::FromKernel(made);
}

} // namespace model::sketch
