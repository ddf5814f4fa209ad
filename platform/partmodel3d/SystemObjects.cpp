#include "partmodel3d/SystemObjects.h"

#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/DatumGeometry.h"
#include "partmodel3d/ObjectKinds.h"
#include "partmodel3d/PainterRow.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/UniqueName.h"

namespace model {

namespace {

// A datum is defined by its placement alone; its surface or line is derived from it when
// asked (DatumGeometry.h), so building checks the record only.
rebuild::BuildOutcome BuildDatum(PartObject& object, PartRebuildResult&)
{
    rebuild::BuildOutcome outcome;
    if (!object.GetRecord().GetAs<MbPlacement3D>("placement"))
        outcome.errorCode = builderr::BadRecord;
    return outcome;
}

// Object classes the datums paint as: construction plane, construction axis, coordinate system.
constexpr ObjectClass planeClass{1}, axisClass{2}, coordinateSystemClass{24};

std::shared_ptr<KindInfo> MakeKind(const char* className, unsigned objectType,
                                   const wchar_t* baseName, bool folder)
{
    auto kind = std::make_shared<KindInfo>();
    kind->className = className;
    kind->objectType = objectType;
    kind->baseName = baseName;
    kind->predefined = !folder;
    kind->folder = folder;
    if (!folder)
        kind->builder = BuildDatum;
    kind->coordinateSystem = objectType == otype::BaseCPlacement;
    return kind;
}

std::shared_ptr<const KindInfo> MakeDatumKind(const char* className, unsigned objectType,
                                              const wchar_t* baseName, ObjectClass cls,
                                              std::vector<InterfaceRow> geometry = {})
{
    std::shared_ptr<KindInfo> kind = MakeKind(className, objectType, baseName, false);
    kind->interfaces.push_back(PainterRow(cls));
    for (InterfaceRow& row : geometry)
        kind->interfaces.push_back(std::move(row));
    return kind;
}

struct SystemKinds
{
    std::shared_ptr<const KindInfo> origin =
        MakeDatumKind("BaseCPlacement", otype::BaseCPlacement, L"Origin", coordinateSystemClass);
    std::shared_ptr<const KindInfo> plane = MakeDatumKind("BaseCPlane", otype::BaseCPlane, L"Plane",
                                                          planeClass, {DatumPlaneSurfaceRow()});
    std::shared_ptr<const KindInfo> axis =
        MakeDatumKind("BaseCAxis", otype::BaseCAxis, L"Axis", axisClass, {DatumAxisCurveRow()});
    std::shared_ptr<const KindInfo> folder =
        MakeKind("PartMacro", otype::PartMacro, L"Folder", true);
};

const SystemKinds& Kinds()
{
    static const SystemKinds kinds;
    return kinds;
}

// Registered with the library's load; the registrations live as long as the library.
[[maybe_unused]] const auto registrations = [] {
    auto& registrar = builder::impl::PartObjectRegistrar::Get();
    std::vector<builder::impl::PartObjectRegistrar::Registration> held;
    held.push_back(registrar.Register(Kinds().origin));
    held.push_back(registrar.Register(Kinds().plane));
    held.push_back(registrar.Register(Kinds().axis));
    held.push_back(registrar.Register(Kinds().folder));
    return held;
}();

SPtr<PartObject> MakeSystem(const std::shared_ptr<const KindInfo>& kind, UniqueName& names,
                            const wchar_t* userName, const MbPlacement3D& placement)
{
    ParamRecord record;
    record.Set("placement", placement);
    const std::uint32_t id = names.NextObjectId();
    return SPtr<PartObject>(new PartObject(kind, id, MakeObjectName(id), userName, record));
}

// Positions in the list of default objects 0-6.
constexpr std::size_t positions[7] = {1, 2, 3, 4, 5, 6, 0};

} // namespace

std::vector<SPtr<PartObject>> MakeSystemObjects(UniqueName& names)
{
    const MbCartPoint3D o;
    const MbVector3D x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    const SystemKinds& k = Kinds();
    std::vector<SPtr<PartObject>> objects;
    objects.push_back(MakeSystem(k.origin, names, L"Origin", MbPlacement3D()));
    objects.push_back(MakeSystem(k.plane, names, L"Plane XY", MbPlacement3D().InitXY(o, x, y)));
    objects.push_back(MakeSystem(k.plane, names, L"Plane ZX", MbPlacement3D().InitXY(o, z, x)));
    objects.push_back(MakeSystem(k.plane, names, L"Plane ZY", MbPlacement3D().InitXY(o, z, y)));
    objects.push_back(MakeSystem(k.axis, names, L"Axis X", MbPlacement3D().InitXZ(o, x, y)));
    objects.push_back(MakeSystem(k.axis, names, L"Axis Y", MbPlacement3D().InitXZ(o, y, z)));
    objects.push_back(MakeSystem(k.axis, names, L"Axis Z", MbPlacement3D().InitXZ(o, z, x)));
    return objects;
}

unsigned DefaultNumberAtPosition(std::size_t position)
{
    for (unsigned n = 0; n < 7; ++n)
        if (positions[n] == position)
            return n;
    return static_cast<unsigned>(-1);
}

std::size_t PositionOfDefaultNumber(unsigned number)
{
    return number < 7 ? positions[number] : static_cast<std::size_t>(-1);
}

} // namespace model
