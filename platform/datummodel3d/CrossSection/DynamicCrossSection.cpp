#include "datummodel3d/CrossSection/DynamicCrossSection.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/DatumFacet.h"
#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Points/CPoint3DParam.h"
#include "datummodel3d/Zones/IfZones.h"
#include "datummodel3d/Zones/ZoneRegion.h"
#include "geomix/ModelExtent.h"
#include "geomix/operations/PlaneCuts.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/Rebuild.h"

#include <cmath>
#include <string>

namespace model::crosssection {

namespace {

using builder::impl::PartObjectRegistrar;

std::string Key(std::size_t index, const char* field)
{
    return "step" + std::to_string(index) + "." + field;
}

std::size_t Count(const ParamRecord& record)
{
    const auto* count = record.GetAs<std::int64_t>("stepCount");
    return count && *count > 0 ? static_cast<std::size_t>(*count) : 0;
}

void WriteStep(ParamRecord& record, std::size_t i, const CrossSectionStep& step)
{
    ClearPrefix(record, "step" + std::to_string(i) + ".");
    record.Set(Key(i, "type"), static_cast<std::int64_t>(step.type));
    record.Set(Key(i, "placement"), step.placement);
    if (step.base)
        record.Set(Key(i, "base"), *step.base);
    if (step.baseStep)
        record.Set(Key(i, "baseStep"), *step.baseStep);
    record.Set(Key(i, "offset"), step.offset);
    record.Set(Key(i, "angle"), step.angle);
    if (step.axis)
        record.Set(Key(i, "axis"), *step.axis);
    if (step.zone)
        record.Set(Key(i, "zone"), *step.zone);
    if (!step.box.IsEmpty()) {
        const MbCartPoint3D &lo = step.box.GetMin(), &hi = step.box.GetMax();
        record.Set(Key(i, "min"), NumberList{lo.x, lo.y, lo.z});
        record.Set(Key(i, "max"), NumberList{hi.x, hi.y, hi.z});
    }
}

std::optional<CrossSectionStep> ReadStep(const ParamRecord& record, std::size_t i)
{
    const auto* type = record.GetAs<std::int64_t>(Key(i, "type"));
    const auto* place = record.GetAs<MbPlacement3D>(Key(i, "placement"));
    const double* offset = record.GetAs<double>(Key(i, "offset"));
    const double* angle = record.GetAs<double>(Key(i, "angle"));
    if (!type || *type < 0 || *type > 4 || !place || !offset || !angle)
        return std::nullopt;
    CrossSectionStep step;
    step.type = static_cast<DynamicCrossSectionStepType>(*type);
    step.placement = *place;
    step.offset = *offset;
    step.angle = *angle;
    if (const auto* base = record.GetAs<ObjectRef>(Key(i, "base")))
        step.base = *base;
    if (const auto* baseStep = record.GetAs<std::int64_t>(Key(i, "baseStep")))
        step.baseStep = *baseStep;
    if (const auto* axis = record.GetAs<ObjectRef>(Key(i, "axis")))
        step.axis = *axis;
    if (const auto* zone = record.GetAs<ObjectRef>(Key(i, "zone")))
        step.zone = *zone;
    const auto* lo = record.GetAs<NumberList>(Key(i, "min"));
    const auto* hi = record.GetAs<NumberList>(Key(i, "max"));
    if (lo && hi && lo->size() == 3 && hi->size() == 3)
        step.box = MbCube({(*lo)[0], (*lo)[1], (*lo)[2]}, {(*hi)[0], (*hi)[1], (*hi)[2]});
    return step;
}

// The six planes of a box in a placement, each facing out.
void BoxPlanes(const MbPlacement3D& place, const MbCube& box, std::vector<MbPlacement3D>& planes)
{
    const MbVector3D axes[3] = {place.GetAxisX(), place.GetAxisY(), place.GetAxisZ()};
    const MbCartPoint3D lo = place.PointOn(box.GetMin().x, box.GetMin().y, box.GetMin().z);
    const MbCartPoint3D hi = place.PointOn(box.GetMax().x, box.GetMax().y, box.GetMax().z);
    for (const MbVector3D& axis : axes) {
        planes.emplace_back(lo, -axis);
        planes.emplace_back(hi, axis);
    }
}

// The first plane of each step, and all its planes, in order.
unsigned StepPlanes(const ParamRecord& record, const IfComponent* owner,
                    std::vector<MbPlacement3D>& all)
{
    const std::size_t count = Count(record);
    if (count == 0)
        return builderr::NotDefined;
    if (!owner)
        return builderr::MissingReference;
    std::vector<MbPlacement3D> firsts;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<CrossSectionStep> step = ReadStep(record, i);
        if (!step)
            return builderr::BadRecord;
        if (!std::isfinite(step->offset) || !std::isfinite(step->angle))
            return builderr::NotFinite;
        std::vector<MbPlacement3D> planes;
        switch (step->type) {
        case DynamicCrossSectionStepType::freePlane:
            planes.push_back(step->placement);
            break;
        case DynamicCrossSectionStepType::offsetPlane:
        case DynamicCrossSectionStepType::rotatedPlane: {
            MbPlacement3D base;
            if (step->baseStep) {
                if (*step->baseStep < 0 || static_cast<std::size_t>(*step->baseStep) >= i)
                    return builderr::MissingReference; // itself or a later step
                base = firsts[static_cast<std::size_t>(*step->baseStep)];
            } else if (const auto found = step->base ? datum::PlacementOfRef(*owner, *step->base)
                                                     : std::nullopt) {
                base = *found;
            } else {
                return step->base ? builderr::MissingReference : builderr::NotDefined;
            }
            if (step->type == DynamicCrossSectionStepType::offsetPlane) {
                base.Move(base.GetAxisZ() * step->offset);
            } else {
                const std::optional<MbAxis3D> axis =
                    step->axis ? datum::LineOfRef(*owner, *step->axis) : std::nullopt;
                if (!axis)
                    return step->axis ? builderr::MissingReference : builderr::NotDefined;
                if (std::abs(axis->GetAxisZ().Dot(base.GetAxisZ())) > Math::angleRegion)
                    return builderr::NoIntersection; // the axis leaves the plane
                base.Rotate(*axis, step->angle * Math::DEGRAD);
            }
            planes.push_back(base);
            break;
        }
        case DynamicCrossSectionStepType::zone: {
            const std::optional<datum::Located> found =
                step->zone ? datum::Locate(*owner, *step->zone) : std::nullopt;
            const auto* zone = found ? QueryInterface<IfZone>(found->object) : nullptr;
            MbPlacement3D place;
            MbCube box;
            if (!zone || !zone->GetZoneBox(place, box))
                return step->zone ? builderr::MissingReference : builderr::NotDefined;
            BoxPlanes(place, box, planes);
            break;
        }
        case DynamicCrossSectionStepType::cube:
            if (step->box.IsEmpty())
                return builderr::NotDefined;
            BoxPlanes(step->placement, step->box, planes);
            break;
        }
        firsts.push_back(planes.front());
        all.insert(all.end(), planes.begin(), planes.end());
    }
    return builderr::None;
}

class CrossSectionFacet final : public datum::DatumFacet<IfDynamicCrossSection>
{
public:
    using DatumFacet::DatumFacet;

    std::size_t GetStepsCount() const override { return Count(Owner().GetRecord()); }
    std::optional<CrossSectionStep> GetStep(std::size_t index) const override
    {
        return index < GetStepsCount() ? ReadStep(Owner().GetRecord(), index) : std::nullopt;
    }
    bool SetStep(std::size_t index, const CrossSectionStep& step) override
    {
        if (index >= GetStepsCount())
            return false;
        Change([&](ParamRecord& record) { WriteStep(record, index, step); });
        return true;
    }
    void AddStep(const CrossSectionStep& step) override
    {
        Change([&](ParamRecord& record) {
            const std::size_t count = Count(record);
            WriteStep(record, count, step);
            record.Set("stepCount", static_cast<std::int64_t>(count + 1));
        });
    }
    bool DeleteStep(std::size_t index) override
    {
        const std::size_t count = GetStepsCount();
        if (index >= count)
            return false;
        Change([&](ParamRecord& record) {
            for (std::size_t i = index; i + 1 < count; ++i)
                WriteStep(record, i, *ReadStep(record, i + 1));
            ClearPrefix(record, "step" + std::to_string(count - 1) + ".");
            record.Set("stepCount", static_cast<std::int64_t>(count - 1));
        });
        return true;
    }
    bool GetFillCutPlanes() const override
    {
        const bool* fill = Owner().GetRecord().GetAs<bool>("fillCutPlanes");
        return fill && *fill;
    }
    void SetFillCutPlanes(bool fill) override
    {
        Change([&](ParamRecord& record) { record.Set("fillCutPlanes", fill); });
    }
    unsigned GetCutPlanes(std::vector<MbPlacement3D>& planes) const override
    {
        planes.clear();
        return StepPlanes(Owner().GetRecord(), Component(), planes);
    }
    void SetPart(const IfComponent* component) override { SetContext(component); }
    bool IsComplete() const override
    {
        std::vector<MbPlacement3D> planes;
        return GetCutPlanes(planes) == builderr::None;
    }

private:
    template <class F> void Change(F change)
    {
        ParamRecord record = Owner().GetRecord();
        change(record);
        Owner().SetRecord(std::move(record));
    }
};

rebuild::BuildOutcome BuildCrossSection(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    std::vector<MbPlacement3D> planes;
    outcome.errorCode = StepPlanes(object.GetRecord(), &part.GetComponent(), planes);
    if (outcome.errorCode != builderr::None)
        return outcome;
    const SPtr<const MbSolid> body = rebuild::GetBodyBefore(part, &object);
    if (!body) {
        outcome.errorCode = builderr::NothingToCut;
        return outcome;
    }
    SPtr<MbSolid> left;
    outcome.errorCode = builderr::FromKernel(
        CutByPlanes(*body, planes, MbSNameMaker(object.GetId().GetMainName()), left));
    outcome.result.item = left;
    return outcome;
}

std::shared_ptr<const KindInfo> MakeCrossSectionKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = kind;
    info->className = "DynamicCrossSection";
    info->objectType = objectType;
    info->baseName = L"Cross-section";
    info->defaults.Set("stepCount", std::int64_t{0});
    info->interfaces = {
        {kind, [](PartObject& o) { return std::make_unique<CrossSectionFacet>(o); }}};
    info->builder = BuildCrossSection;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeCrossSectionKind());

} // namespace

SPtr<PartObject> Create(UniqueName& names)
{
    return PartObjectRegistrar::Get().Create(kind, names);
}

} // namespace model::crosssection
