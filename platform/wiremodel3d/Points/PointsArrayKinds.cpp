#include "wiremodel3d/Points/PointsArrayKinds.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/MbPointFrame.h"
#include "geomix/ModelExtent.h"
#include "geomix/operations/FacePoints.h"
#include "geomix/topology/MbFace.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "wiremodel3d/Curves/CurveRefs.h"
#include "wiremodel3d/Points/MeshOnSurface.h"
#include "wiremodel3d/Points/PointsArrayFacets.h"
#include "wiremodel3d/Points/PointsOnCurve.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace model::points {

namespace {

using builder::impl::PartObjectRegistrar;

rebuild::BuildOutcome Fail(unsigned code)
{
    rebuild::BuildOutcome outcome;
    outcome.errorCode = code;
    return outcome;
}

rebuild::BuildOutcome BuildOnCurve(PartObject& object, PartRebuildResult& part)
{
    const ParamRecord& record = object.GetRecord();
    const auto* ref = record.GetAs<ObjectRef>("ref0");
    if (!ref)
        return Fail(builderr::NotDefined);
    const SPtr<const MbCurve3D> curve = model::curve::CurveOfRef(part.GetComponent(), *ref);
    if (!curve)
        return Fail(builderr::MissingReference);
    if (record.Has("method")) {
        std::vector<MbCartPoint3D> points;
        if (const unsigned code = SpreadOnCurve(record, *curve, part.GetComponent(), points))
            return Fail(code);
        rebuild::BuildOutcome outcome;
        outcome.result.geometry = SPtr<const MbRefItem>(new MbPointFrame(std::move(points)));
        return outcome;
    }
    std::vector<double> percents;
    if (const auto* positions = record.GetAs<NumberList>("positions")) {
        percents = *positions;
    } else if (const auto* count = record.GetAs<std::int64_t>("count")) {
        if (*count < 1)
            return Fail(builderr::NotDefined);
        if (static_cast<std::uint64_t>(*count) > maxPoints)
            return Fail(builderr::BadSize);
        const double spans = curve->IsClosed() ? double(*count) : double(*count - 1);
        for (std::int64_t i = 0; i < *count; ++i)
            percents.push_back(spans > 0.0 ? 100.0 * double(i) / spans : 0.0);
    }
    if (percents.empty())
        return Fail(builderr::NotDefined);
    if (percents.size() > maxPoints)
        return Fail(builderr::BadSize);
    const double t0 = curve->GetTMin(), t1 = curve->GetTMax();
    std::vector<MbCartPoint3D> points;
    points.reserve(percents.size());
    for (double p : percents) {
        if (!std::isfinite(p))
            return Fail(builderr::NotFinite);
        if (p < 0.0 || p > 100.0)
            return Fail(builderr::BadSize);
        MbCartPoint3D at;
        curve->PointOn(t0 + p / 100.0 * (t1 - t0), at);
        points.push_back(at);
    }
    rebuild::BuildOutcome outcome;
    outcome.result.geometry = SPtr<const MbRefItem>(new MbPointFrame(std::move(points)));
    return outcome;
}

rebuild::BuildOutcome BuildOnSurface(PartObject& object, PartRebuildResult& part)
{
    const ParamRecord& record = object.GetRecord();
    const auto* faceRef = record.GetAs<ObjectRef>("ref0");
    const auto* method = record.GetAs<std::int64_t>("method");
    if (faceRef && method && *method == 2) {
        const std::optional<datum::LocatedFace> face =
            datum::FaceOfRef(part.GetComponent(), *faceRef);
        if (!face)
            return Fail(builderr::MissingReference);
        std::vector<MbCartPoint3D> points;
        if (const unsigned code = MeshOnFace(record, *face, part.GetComponent(), points))
            return Fail(code);
        rebuild::BuildOutcome outcome;
        outcome.result.geometry = SPtr<const MbRefItem>(new MbPointFrame(std::move(points)));
        return outcome;
    }
    if (faceRef && method && (*method == 0 || *method == 1)) {
        // Spaced as the face's triangulation is by the deviation: a distance or an angle.
        const std::optional<datum::LocatedFace> face =
            datum::FaceOfRef(part.GetComponent(), *faceRef);
        if (!face)
            return Fail(builderr::MissingReference);
        const double* value = record.GetAs<double>(*method == 0 ? "distance" : "angle");
        if (!value)
            return Fail(builderr::NotDefined);
        if (!std::isfinite(*value))
            return Fail(builderr::NotFinite);
        if (!(*value > 0.0))
            return Fail(builderr::BadSize);
        std::vector<MbCartPoint3D> points;
        const MbResultType made =
            *method == 0
                ? FaceMeshNodes(face->Solid(), *face->face, *value, 0.5, points)
                : FaceMeshNodes(face->Solid(), *face->face, 1e6, *value * Math::DEGRAD, points);
        if (made != rt_Success)
            return Fail(builderr::FromKernel(made));
        if (points.size() > maxPoints)
            return Fail(builderr::BadSize);
        rebuild::BuildOutcome outcome;
        outcome.result.geometry = SPtr<const MbRefItem>(new MbPointFrame(std::move(points)));
        return outcome;
    }
    if (method && *method != -1)
        return Fail(builderr::BadRecord);
    const auto* countU = record.GetAs<std::int64_t>("countU");
    const auto* countV = record.GetAs<std::int64_t>("countV");
    if (!faceRef || !countU || !countV || *countU < 1 || *countV < 1)
        return Fail(builderr::NotDefined);
    if (static_cast<std::uint64_t>(*countU) * static_cast<std::uint64_t>(*countV) > maxPoints)
        return Fail(builderr::BadSize);
    const std::optional<datum::LocatedFace> face = datum::FaceOfRef(part.GetComponent(), *faceRef);
    if (!face)
        return Fail(builderr::MissingReference);
    // The grid spread inside the face's bounds, or from border to border; the points off the
    // face are left out.
    const bool* borders = record.GetAs<bool>("useBorders");
    const auto percent = [along = borders && *borders](std::int64_t i, std::int64_t n) {
        if (!along)
            return 100.0 * double(i + 1) / double(n + 1);
        return n == 1 ? 50.0 : 100.0 * double(i) / double(n - 1);
    };
    std::vector<MbCartPoint3D> points;
    for (std::int64_t i = 0; i < *countU; ++i)
        for (std::int64_t j = 0; j < *countV; ++j) {
            MbCartPoint3D point;
            bool onFace = false;
            const MbResultType result =
                FacePointAt(face->Solid(), *face->face, percent(i, *countU),
                            percent(j, *countV), point, onFace);
            if (result != rt_Success)
                return Fail(builderr::FromKernel(result));
            if (onFace)
                points.push_back(point);
        }
    if (points.empty())
        return Fail(builderr::NoIntersection);
    rebuild::BuildOutcome outcome;
    outcome.result.geometry = SPtr<const MbRefItem>(new MbPointFrame(std::move(points)));
    return outcome;
}

rebuild::BuildOutcome BuildFromFile(PartObject& object, PartRebuildResult&)
{
    const auto* list = object.GetRecord().GetAs<NumberList>("points");
    if (!list || list->empty())
        return Fail(builderr::NotDefined);
    if (list->size() % 3 != 0)
        return Fail(builderr::BadRecord);
    if (list->size() / 3 > maxPoints)
        return Fail(builderr::BadSize);
    std::vector<MbCartPoint3D> points;
    for (std::size_t i = 0; i < list->size(); i += 3) {
        const MbCartPoint3D p((*list)[i], (*list)[i + 1], (*list)[i + 2]);
        if (!Math::IsInExtent(p))
            return Fail(builderr::BadSize);
        points.push_back(p);
    }
    rebuild::BuildOutcome outcome;
    outcome.result.geometry = SPtr<const MbRefItem>(new MbPointFrame(std::move(points)));
    return outcome;
}

std::shared_ptr<const KindInfo> MakeKind(unsigned kind, const char* className, unsigned type,
                                         rebuild::Builder builder)
{
    auto info = std::make_shared<KindInfo>();
    info->kind = kind;
    info->className = className;
    info->objectType = type;
    info->baseName = L"Points";
    info->interfaces = {{kind, {}}, datum::GeometryPointRow()};
    // The arrays on a curve and from a file answer their kind's number with their interface.
    if (kind == onCurveKind)
        info->interfaces.front() = OnCurveRow();
    else if (kind == fromFileKind)
        info->interfaces.front() = FromFileRow();
    else if (kind == onSurfaceKind)
        info->interfaces.front() = OnSurfaceRow();
    info->builder = std::move(builder);
    return info;
}

const PartObjectRegistrar::Registration onCurveRegistration = PartObjectRegistrar::Get().Register(
    MakeKind(onCurveKind, "PointsArrayOnCurve", onCurveType, BuildOnCurve));
const PartObjectRegistrar::Registration onSurfaceRegistration =
    PartObjectRegistrar::Get().Register(
        MakeKind(onSurfaceKind, "PointsArrayOnSurface", onSurfaceType, BuildOnSurface));
const PartObjectRegistrar::Registration fromFileRegistration = PartObjectRegistrar::Get().Register(
    MakeKind(fromFileKind, "PointsArrayFromFile", fromFileType, BuildFromFile));

} // namespace

unsigned LoadPointsFile(PartObject& object, const std::filesystem::path& file)
{
    NumberList points;
    if (const unsigned read = ReadPointsFile(file, points); read != builderr::None)
        return read;
    ParamRecord record = object.GetRecord();
    record.Set("points", std::move(points));
    object.SetRecord(std::move(record));
    return builderr::None;
}

unsigned ReadPointsFile(const std::filesystem::path& file, NumberList& read)
{
    std::ifstream in(file);
    if (!in)
        return builderr::UnreadableFile;
    NumberList points;
    std::string line;
    std::size_t rows = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::vector<double> numbers;
        std::string field;
        while (fields >> field) {
            std::size_t used = 0;
            double value = 0.0;
            try {
                value = std::stod(field, &used);
            } catch (const std::exception&) {
                return builderr::UnreadableFile;
            }
            if (used != field.size() || !std::isfinite(value))
                return builderr::UnreadableFile;
            numbers.push_back(value);
        }
        if (numbers.empty())
            continue;
        if (numbers.size() != 3 && numbers.size() != 4)
            return builderr::UnreadableFile;
        if (++rows > maxPoints)
            return builderr::BadSize;
        points.insert(points.end(), numbers.begin(), numbers.begin() + 3);
    }
    if (in.bad())
        return builderr::UnreadableFile;
    if (rows == 0)
        return builderr::NotDefined;
    read = std::move(points);
    return builderr::None;
}

} // namespace model::points
