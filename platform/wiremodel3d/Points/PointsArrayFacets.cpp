#include "wiremodel3d/Points/PointsArrayFacets.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/DatumFacet.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/surfaces/MbSurface.h"
#include "geomix/topology/MbFace.h"
#include "partmodel3d/ParamRecord.h"
#include "partmodel3d/PartObject.h"
#include "wiremodel3d/Curves/CurveRefs.h"
#include "wiremodel3d/Points/PointsArrayKinds.h"
#include "wiremodel3d/Points/PointsOnCurve.h"

#include <cmath>
#include <limits>
#include <string>

namespace model::points {

namespace {

const char* RefKey(IfPointsArrayOnCurve::ERefInds index)
{
    switch (index) {
    case IfPointsArrayOnCurve::curveRef:
        return "ref0";
    case IfPointsArrayOnCurve::firstLimitRef:
        return "limitRef0";
    default:
        return "limitRef1";
    }
}

class OnCurveFacet final : public datum::DatumFacet<IfPointsArrayOnCurve>
{
public:
    using DatumFacet::DatumFacet;

    std::optional<ObjectRef> GetRefObject(ERefInds index) const override
    {
        const auto* ref = Owner().GetRecord().GetAs<ObjectRef>(RefKey(index));
        return ref ? std::optional<ObjectRef>(*ref) : std::nullopt;
    }
    void SetRefObject(ERefInds index, std::optional<ObjectRef> ref) override
    {
        ParamRecord record = Owner().GetRecord();
        if (ref)
            record.Set(RefKey(index), *ref);
        else
            record.Remove(RefKey(index));
        Owner().SetRecord(std::move(record));
    }
    double GetCurveLength() const override
    {
        const SPtr<const MbCurve3D> curve = Curve();
        return curve ? curve->GetLength() : std::numeric_limits<double>::quiet_NaN();
    }
    std::int64_t GetMinCount() const override { return 1; }
    std::int64_t GetFittingCount() const override
    {
        const ParamRecord& record = Owner().GetRecord();
        const auto* method = record.GetAs<std::int64_t>("method");
        const double* step = record.GetAs<double>("step");
        const SPtr<const MbCurve3D> curve = Curve();
        double from = 0.0, to = 0.0;
        if (!method || *method != 1 || !step || !std::isfinite(*step) || !(*step > 0.0) ||
            !curve || !Component() ||
            StretchOnCurve(record, *curve, *Component(), from, to) != builderr::None)
            return 0;
        const double length = datum::ArcLength(*curve, from, to);
        const bool* limited = record.GetAs<bool>("existLimits");
        const bool loop = curve->IsClosed() && !(limited && *limited);
        return static_cast<std::int64_t>(std::floor(length / *step * (1.0 + 1e-12))) +
               (loop ? 0 : 1);
    }

private:
    SPtr<const MbCurve3D> Curve() const
    {
        const auto* ref = Owner().GetRecord().GetAs<ObjectRef>("ref0");
        return ref && Component() ? curve::CurveOfRef(*Component(), *ref) : nullptr;
    }
};

class FromFileFacet final : public datum::DatumFacet<IfPointsArrayFromFile>
{
public:
    using DatumFacet::DatumFacet;

    std::filesystem::path GetFileName() const override
    {
        const auto* name = Owner().GetRecord().GetAs<std::wstring>("file");
        return name ? std::filesystem::path(*name) : std::filesystem::path();
    }
    std::size_t GetPointsCount() const override
    {
        const auto* list = Owner().GetRecord().GetAs<NumberList>("points");
        return list ? list->size() / 3 : 0;
    }
    unsigned LoadFile(const std::filesystem::path& file) override
    {
        const unsigned code = LoadPointsFile(Owner(), file);
        if (code == builderr::None) {
            ParamRecord record = Owner().GetRecord();
            record.Set("file", file.wstring());
            Owner().SetRecord(std::move(record));
        }
        return code;
    }
};

class OnSurfaceFacet final : public datum::DatumFacet<IfPointsArrayOnSurface>
{
public:
    using DatumFacet::DatumFacet;

    std::optional<ObjectRef> GetSurface() const override
    {
        const auto* ref = Owner().GetRecord().GetAs<ObjectRef>("ref0");
        return ref ? std::optional<ObjectRef>(*ref) : std::nullopt;
    }
    void SetSurface(std::optional<ObjectRef> face) override
    {
        ParamRecord record = Owner().GetRecord();
        if (face)
            record.Set("ref0", *face);
        else
            record.Remove("ref0");
        Owner().SetRecord(std::move(record));
    }
    bool IsSuitableSurface(const ObjectRef& object) const override
    {
        return Component() && datum::FaceOfRef(*Component(), object).has_value();
    }
    bool GetUseBorders() const override
    {
        const bool* use = Owner().GetRecord().GetAs<bool>("useBorders");
        return use && *use;
    }
    void SetUseBorders(bool use) override
    {
        ParamRecord record = Owner().GetRecord();
        record.Set("useBorders", use);
        Owner().SetRecord(std::move(record));
    }
    bool IsGoodForRectangular() const override { return Planar(); }
    bool IsGoodForCircular() const override { return Planar(); }
    bool IsGoodForHexagonal() const override { return Planar(); }

private:
    bool Planar() const
    {
        const std::optional<ObjectRef> ref = GetSurface();
        const std::optional<datum::LocatedFace> face =
            ref && Component() ? datum::FaceOfRef(*Component(), *ref) : std::nullopt;
        return face && face->face->GetSurface().IsPlanar();
    }
};

} // namespace

InterfaceRow OnSurfaceRow()
{
    return {iid::IfPointsArrayOnSurface,
            [](PartObject& o) { return std::make_unique<OnSurfaceFacet>(o); }};
}

InterfaceRow OnCurveRow()
{
    return {iid::IfPointsArrayOnCurve,
            [](PartObject& o) { return std::make_unique<OnCurveFacet>(o); }};
}

InterfaceRow FromFileRow()
{
    return {iid::IfPointsArrayFromFile,
            [](PartObject& o) { return std::make_unique<FromFileFacet>(o); }};
}

} // namespace model::points
