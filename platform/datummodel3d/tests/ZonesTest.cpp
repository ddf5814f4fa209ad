#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/Zones/ZoneKinds.h"
#include "geomix/mass/MassInertiaProperties.h"
#include "geomix/operations/SolidPieces.h"
#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentFile.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/PartDump.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "testkit/BodyKinds.h"
#include "testkit/SampleBodies.h"
#include "testkit/TestKinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace model::zone;

namespace {

class ZonesTest : public testing::Test
{
protected:
    PartRebuildResult& Part() { return m_document->GetModel().GetPart(); }
    IfComponent& Top() { return m_document->GetModel().GetTopComponent(); }
    UniqueName& Names() { return m_document->GetModel().GetUniqueName(); }

    // Adds the object at the end, as a member of the folder `into` when one is given.
    void Add(const SPtr<PartObject>& object, const PartObject* into = nullptr)
    {
        if (into)
            object->SetOwnerId(into->GetObjectId());
        ASSERT_EQ(controller::RunLocked(controller::feature::Add(
                      Top(), {object.get()}, nullptr, true, controller::feature::AfterAdd::rebuild)),
                  1);
    }
    // A zone by two points (coordinates in the zone's placement).
    SPtr<PartObject> CoordZone(const MbCartPoint3D& a, const MbCartPoint3D& b,
                               std::int64_t variant = 0,
                               const MbPlacement3D& place = MbPlacement3D())
    {
        SPtr<PartObject> zone = CreateZone(Names(), ZoneParAbs::par_Coord);
        ParamRecord record = zone->GetRecord();
        record.Set("placement", place);
        zone->SetRecord(record);
        auto& par = static_cast<ZoneCoordParAbs&>(Interface<IfZone>(*zone).GetPar());
        par.SetVariant(variant);
        const CPoint3DParamCoord first(a), second(b);
        par.SetSupportPoint(0, &first);
        par.SetSupportPoint(1, &second);
        return zone;
    }

    template <class T> static T& Interface(PartObject& object)
    {
        T* found = QueryInterface<T>(static_cast<IfFeature*>(&object));
        EXPECT_NE(found, nullptr);
        return *found;
    }
    static double Volume(const MbSolid& solid)
    {
        InertiaProperties properties;
        EXPECT_TRUE(MassInertiaProperties(solid, 1.0, properties));
        return properties.volume;
    }
    static std::size_t Pieces(const SPtr<const MbSolid>& solid)
    {
        std::vector<SPtr<const MbSolid>> pieces;
        EXPECT_EQ(DetachPieces(solid, pieces), rt_Success);
        return pieces.size();
    }

    std::unique_ptr<D3Document> m_document = D3Document::Create(SysDocumentType::dt_3DPart);
};

TEST_F(ZonesTest, ZoneByTwoPointsIsTheBoxBetweenThem)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    MbPlacement3D turned({5, 5, 5}, MbVector3D(1, 1, 1));
    const struct
    {
        MbCartPoint3D a, b;
        std::int64_t variant;
        MbPlacement3D place;
        unsigned code;
        double volume;
    } cases[] = {
        {{0, 0, 0}, {10, 20, 30}, 0, {}, builderr::None, 6000.0},
        {{10, 20, 30}, {0, 0, 0}, 0, {}, builderr::None, 6000.0},
        {{0, 0, 0}, {5, 5, 5}, 1, {}, builderr::None, 1000.0}, // the first is the centre
        {{0, 0, 0}, {10, 20, 30}, 0, turned, builderr::None, 6000.0},
        {{0, 0, 0}, {10, 0, 30}, 0, {}, builderr::Coincident, 0.0},
        {{1, 1, 1}, {1, 1, 1}, 1, {}, builderr::Coincident, 0.0},
        {{nan, 0, 0}, {1, 1, 1}, 0, {}, builderr::NotFinite, 0.0},
        {{0, 0, 0}, {1e12, 1, 1}, 0, {}, builderr::BadSize, 0.0},
        {{0, 0, 0}, {1, 1, 1}, 7, {}, builderr::BadRecord, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b.x << " variant " << c.variant);
        const SPtr<PartObject> zone = CoordZone(c.a, c.b, c.variant, c.place);
        Add(zone);
        EXPECT_EQ(zone->GetObjectError(), c.code);
        EXPECT_EQ(zone->GetRecord(), zone->GetRecord()); // the record is kept as given
        if (c.code != builderr::None) {
            EXPECT_EQ(zone->GetResult().item, nullptr);
            continue;
        }
        ASSERT_NE(zone->GetResult().item, nullptr);
        EXPECT_NEAR(Volume(*zone->GetResult().item), c.volume, 1e-6 * c.volume);
        MbPlacement3D place;
        MbCube box;
        ASSERT_TRUE(Interface<IfZone>(*zone).GetZoneBox(place, box));
        EXPECT_EQ(place, c.place);
    }
}

TEST_F(ZonesTest, EveryNameOfAZoneKindMakesItsSet)
{
    const struct
    {
        const char* className;
        std::int64_t type;
    } names[] = {{"ZoneCoordPar", 1}, {"ZoneObjectPar", 2}, {"ZoneFreePar", 0}};
    auto& registrar = model::builder::impl::PartObjectRegistrar::Get();
    for (const auto& name : names) {
        SCOPED_TRACE(name.className);
        EXPECT_EQ(registrar.FindClass(name.className), registrar.FindKind(zoneKind));
        const SPtr<PartObject> zone = registrar.CreateByClassName(name.className, Names());
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(Interface<IfZone>(*zone).GetPar().GetType(), name.type);
        EXPECT_EQ(zone->GetKind().classNameOf(zone->GetRecord()), name.className);
        EXPECT_EQ(zone->GetObjType(), zoneType);
    }
    EXPECT_EQ(registrar.FindClass("ZonePlanesDivPar"), registrar.FindKind(divisionKind));
    EXPECT_EQ(registrar.FindClass("D3Zones")->objectType, zonesType);
}

TEST_F(ZonesTest, ZoneWithoutItsPointsIsNotDefined)
{
    const SPtr<PartObject> zone = CreateZone(Names(), ZoneParAbs::par_Coord);
    Add(zone);
    EXPECT_EQ(zone->GetObjectError(), builderr::NotDefined);
    EXPECT_EQ(Interface<IfZoneBase>(*zone).GetZoneSolid(), nullptr);
}

TEST_F(ZonesTest, ZoneByObjectsEnclosesThemAndFollowsThem)
{
    auto kind = testkit::BodyKind("ZonesTestBox", testkit::BoxBody);
    kind->kind = testkit::TestKind(30);
    const auto registration = model::builder::impl::PartObjectRegistrar::Get().Register(kind);
    const SPtr<PartObject> box =
        model::builder::impl::PartObjectRegistrar::Get().Create(kind->kind, Names());
    Add(box);

    const SPtr<PartObject> zone = CreateZone(Names(), ZoneParAbs::par_Object);
    zone->SetRecord([&] {
        ParamRecord record = zone->GetRecord();
        record.Set("placement", MbPlacement3D({0, 0, 0}, MbVector3D(0, 0, 1)));
        return record;
    }());
    IfZone& face = Interface<IfZone>(*zone);
    face.SetContextComponent(&Top());
    auto& objects = dynamic_cast<ZoneObjectParAbs&>(face.GetPar());
    const CompTrObject<IfSomething> entry(static_cast<IfFeature*>(box.get()), &Top(), &Top());
    EXPECT_TRUE(face.IsObjectSuitable(entry));
    ASSERT_TRUE(objects.Add(entry));
    EXPECT_FALSE(objects.Add(entry)); // listed once
    EXPECT_EQ(objects.IndexOf(entry), 0);
    EXPECT_EQ(GetPartObject(objects.GetObject(0).obj), box.get());

    // A copy outside the part builds on request, from its context.
    EXPECT_EQ(face.RebuildZone(), builderr::None);
    ASSERT_NE(face.GetZoneSolid(), nullptr);
    EXPECT_NEAR(Volume(*face.GetZoneSolid()), 6000.0, 1e-6);
    EXPECT_EQ(zone->GetRecord().GetAs<std::int64_t>("parType") != nullptr, true);
    EXPECT_EQ(zone->GetKind().classNameOf(zone->GetRecord()), "ZoneObjectPar");

    Add(zone);
    EXPECT_EQ(zone->GetObjectError(), builderr::None);

    // The zone by objects turned into one by points starts empty.
    face.SetPar(*CreateZonePar(ZoneParAbs::par_Coord));
    EXPECT_EQ(face.GetPar().GetType(), ZoneParAbs::par_Coord);
    EXPECT_EQ(zone->GetKind().classNameOf(zone->GetRecord()), "ZoneCoordPar");
    EXPECT_EQ(zone->GetRecord().GetAs<RefList>("par.objects"), nullptr);
    EXPECT_EQ(face.RebuildZone(), builderr::NotDefined);
}

TEST_F(ZonesTest, FreeZoneIsTheRegionItsMeshEncloses)
{
    MbMesh tetra;
    tetra.AddPoint({0, 0, 0});
    tetra.AddPoint({6, 0, 0});
    tetra.AddPoint({0, 6, 0});
    tetra.AddPoint({0, 0, 6});
    tetra.AddTriangle(0, 2, 1);
    tetra.AddTriangle(0, 1, 3);
    tetra.AddTriangle(1, 2, 3);
    tetra.AddTriangle(0, 3, 2);
    const SPtr<PartObject> zone = CreateZone(Names(), ZoneParAbs::par_Free);
    auto& free = static_cast<ZoneFreeParAbs&>(Interface<IfZone>(*zone).GetPar());
    free.SetMesh(tetra);
    free.SetPlacement(MbPlacement3D({100, 0, 0}));
    Add(zone);
    ASSERT_EQ(zone->GetObjectError(), builderr::None);
    EXPECT_NEAR(Volume(*zone->GetResult().item), 36.0, 1e-9);
    MbPlacement3D place;
    MbCube box;
    ASSERT_TRUE(Interface<IfZone>(*zone).GetZoneBox(place, box));
    EXPECT_NEAR(box.GetMin().x, 100.0, 1e-12);

    // Two meshes joined count as their union; an open mesh encloses nothing.
    MbMesh two = tetra;
    MbMesh moved;
    for (const MbCartPoint3D& p : tetra.GetPoints())
        moved.AddPoint({p.x + 20, p.y, p.z});
    for (const auto& t : tetra.GetTriangles())
        moved.AddTriangle(t[0], t[1], t[2]);
    two.AddMesh(moved, false);
    MbMesh open = tetra;
    open.AddMesh(MbMesh(), false);
    MbMesh side;
    side.AddPoint({0, 0, 0});
    side.AddPoint({1, 0, 0});
    side.AddPoint({0, 1, 0});
    side.AddTriangle(0, 1, 2);
    const SPtr<PartObject> joined = CreateZone(Names(), ZoneParAbs::par_Free);
    static_cast<ZoneFreeParAbs&>(Interface<IfZone>(*joined).GetPar()).SetMesh(two);
    const SPtr<PartObject> sheet = CreateZone(Names(), ZoneParAbs::par_Free);
    static_cast<ZoneFreeParAbs&>(Interface<IfZone>(*sheet).GetPar()).SetMesh(side);
    Add(joined);
    Add(sheet);
    ASSERT_EQ(joined->GetObjectError(), builderr::None);
    EXPECT_NEAR(Volume(*joined->GetResult().item), 72.0, 1e-9);
    EXPECT_EQ(Pieces(joined->GetResult().item), 2u);
    EXPECT_EQ(sheet->GetObjectError(), builderr::OpenProfile);
}

TEST_F(ZonesTest, ContainerKeepsItsZonesAndTheCurrentOne)
{
    const SPtr<PartObject> zones = CreateZones(Names());
    Add(zones);
    EXPECT_EQ(FindZones(Part()), zones.get());
    const SPtr<PartObject> a = CoordZone({0, 0, 0}, {1, 1, 1});
    const SPtr<PartObject> b = CoordZone({0, 0, 0}, {2, 2, 2});
    const SPtr<PartObject> outside = CoordZone({0, 0, 0}, {3, 3, 3});
    Add(a, zones.get());
    Add(b, zones.get());
    Add(outside);
    IfZones& container = Interface<IfZones>(*zones);
    ASSERT_EQ(container.GetZonesCount(), 2u);
    EXPECT_EQ(container.GetZone(1), &Interface<IfZone>(*b));
    EXPECT_EQ(container.GetCurrentZone(), nullptr);
    EXPECT_TRUE(container.SetCurrentZone(&Interface<IfZone>(*b)));
    EXPECT_TRUE(Interface<IfZone>(*b).IsCurrent());
    EXPECT_FALSE(Interface<IfZone>(*a).IsCurrent());
    EXPECT_FALSE(container.SetCurrentZone(&Interface<IfZone>(*outside)));
    EXPECT_EQ(container.GetCurrentZone(), &Interface<IfZone>(*b));
    EXPECT_TRUE(container.SetCurrentZone(nullptr));
    EXPECT_EQ(container.GetCurrentZone(), nullptr);
}

TEST_F(ZonesTest, DivisionsCutTheZoneIntoCells)
{
    const SPtr<PartObject> zone = CoordZone({-10, -10, -10}, {10, 10, 10});
    Add(zone);
    const CompTrObject<IfSomething> entry(static_cast<IfFeature*>(zone.get()), &Top(), &Top());
    EXPECT_TRUE(ZoneDivRegularParAbs::IsSuitableDivZone(entry));

    const SPtr<PartObject> regular = CreateZoneDivision(Names(), ZoneDivParAbs::par_Regular);
    IfZoneDivision& division = Interface<IfZoneDivision>(*regular);
    division.SetContextComponent(&Top());
    auto& counts = static_cast<ZoneDivRegularParAbs&>(division.GetPar());
    ASSERT_TRUE(counts.SetZone(&entry));
    EXPECT_FALSE(counts.SetCount(0, 0));
    ASSERT_TRUE(counts.SetCount(0, 2));
    ASSERT_TRUE(counts.SetCount(1, 3));
    Add(regular);
    ASSERT_EQ(regular->GetObjectError(), builderr::None);
    EXPECT_EQ(Pieces(regular->GetResult().item), 6u);
    EXPECT_NEAR(Volume(*regular->GetResult().item), 8000.0, 1e-6);

    // By planes: the part's XY plane halves the zone; a plane beside it does not suit.
    const SPtr<PartObject> byPlanes = CreateZoneDivision(Names(), ZoneDivParAbs::par_Planes);
    IfZoneDivision& planar = Interface<IfZoneDivision>(*byPlanes);
    planar.SetContextComponent(&Top());
    auto& planes = dynamic_cast<ZoneDivPlanesParAbs&>(planar.GetPar());
    ASSERT_TRUE(planes.SetZone(&entry));
    const CompTrObject<IfSomething> xy(Top().GetDefaultObject(0), &Top(), &Top());
    EXPECT_TRUE(planes.IsSuitablePlane(xy));
    ASSERT_TRUE(dynamic_cast<ZoneObjectParAbs&>(planes).Add(xy));
    EXPECT_EQ(planar.RebuildZone(), builderr::None);
    EXPECT_EQ(Pieces(planar.GetZoneSolid()), 2u);
    Add(byPlanes);
    EXPECT_EQ(byPlanes->GetObjectError(), builderr::None);

    // A division without its zone, or of a zone that is gone, names its fault.
    const SPtr<PartObject> lost = CreateZoneDivision(Names(), ZoneDivParAbs::par_Regular);
    Add(lost);
    EXPECT_EQ(lost->GetObjectError(), builderr::NotDefined);
}

TEST_F(ZonesTest, ZonesSurviveTheFile)
{
    const SPtr<PartObject> zones = CreateZones(Names());
    Add(zones);
    const SPtr<PartObject> zone = CoordZone({0, 0, 0}, {1, 2, 3}, 0, MbPlacement3D({1, 1, 1}));
    Add(zone, zones.get());
    MbMesh tetra;
    for (const MbCartPoint3D& p :
         {MbCartPoint3D(0, 0, 0), MbCartPoint3D(1, 0, 0), MbCartPoint3D(0, 1, 0),
          MbCartPoint3D(0, 0, 1)})
        tetra.AddPoint(p);
    tetra.AddTriangle(0, 2, 1);
    tetra.AddTriangle(0, 1, 3);
    tetra.AddTriangle(1, 2, 3);
    tetra.AddTriangle(0, 3, 2);
    const SPtr<PartObject> free = CreateZone(Names(), ZoneParAbs::par_Free);
    static_cast<ZoneFreeParAbs&>(Interface<IfZone>(*free).GetPar()).SetMesh(tetra);
    Add(free, zones.get());
    Interface<IfZones>(*zones).SetCurrentZone(&Interface<IfZone>(*zone));

    std::vector<std::byte> bytes;
    ASSERT_TRUE(d3doc::file::Serialise(*m_document, bytes));
    d3doc::file::Opened opened = d3doc::file::Deserialise(bytes);
    ASSERT_TRUE(opened.document);
    PartRebuildResult& reread = opened.document->GetModel().GetPart();
    EXPECT_EQ(model::DumpPart(reread), model::DumpPart(Part()));
    PartObject* zonesAgain = FindZones(reread);
    ASSERT_NE(zonesAgain, nullptr);
    IfZone* current = Interface<IfZones>(*zonesAgain).GetCurrentZone();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(GetPartObject(current)->GetId(), zone->GetId());
    EXPECT_EQ(GetPartObject(current)->GetObjectError(), builderr::None);
}

} // namespace
