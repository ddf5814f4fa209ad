// Mesh objects go out beside the bodies as what they are: a shell of triangles (STEP, IGES) or
// triangles (STL), never a solid.
#include "ExportFixture.h"
#include "geomix/exchange/ModelExchange.h"
#include "geomix/mesh/MbMesh.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/ConvTemplates.h"

using namespace converters;
using namespace exchange_test;
using model::builder::impl::PartObjectRegistrar;

namespace {
class MeshExport : public ExportFixture
{
protected:
    // A 10 x 20 x 30 block and the mesh of it within a sag of 1: two triangles a side.
    void SetUp() override
    {
        model::elementary::Parameters block;
        block.length = 10;
        block.width = 20;
        block.sides[0].height = 30;
        AddBody(part, block);
        part->SetFileName(L"/models/Meshed.vxp");
    }

    const MbMesh* AddMesh()
    {
        ParamRecord record;
        record.Set("sag", 1.0);
        SPtr<PartObject> mesh = PartObjectRegistrar::Get().CreateByClassName(
            "MeshOperation3D", part->GetModel().GetUniqueName(), &record);
        EXPECT_TRUE(mesh);
        if (!mesh)
            return nullptr;
        EXPECT_EQ(controller::RunLocked(controller::feature::Add(
                      part.Top(), {mesh.get()}, nullptr, true,
                      controller::feature::AfterAdd::rebuild)),
                  1);
        return dynamic_cast<const MbMesh*>(mesh->GetResult().geometry.get());
    }

    std::vector<SPtr<MbItem>> Items(MbeItemKindRequest kind)
    {
        std::unique_ptr<ConvData> options = CreateTemplateConvData(conv_STEP, false, 214);
        ConfigureDefaultConvData(*options, part.get());
        auto document = MakeExportModelDocument(*part, *options);
        std::vector<SPtr<MbItem>> items;
        document->GetInstancePart()->GetItems(items, kind, true);
        return items;
    }

    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
};
} // namespace

TEST_F(MeshExport, MeshesAreItemsOfTheirOwnKind)
{
    const MbMesh* mesh = AddMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->GetTriangles().size(), 12u);
    const struct
    {
        MbeItemKindRequest kind;
        std::size_t solids, meshes;
    } cases[] = {{MbeItemKindRequest::all, 1, 1},
                 {MbeItemKindRequest::meshes, 0, 1},
                 {MbeItemKindRequest::closedSolids, 1, 0},
                 {MbeItemKindRequest::curves, 0, 0}};
    for (const auto& c : cases) {
        std::size_t solids = 0, meshes = 0;
        for (const SPtr<MbItem>& item : Items(c.kind)) {
            solids += item->GetSolid() != nullptr;
            if (item->GetMesh()) {
                ++meshes;
                EXPECT_EQ(item->GetMesh(), mesh);
                EXPECT_TRUE(FindAttribute<MbNameAttribute>(item->GetAttributes(),
                                                           MbeAttributeType::at_Name));
            }
        }
        EXPECT_EQ(solids, c.solids) << int(c.kind);
        EXPECT_EQ(meshes, c.meshes) << int(c.kind);
    }
}

TEST_F(MeshExport, WrittenAsAShellOfTrianglesBesideTheBody)
{
    ASSERT_TRUE(StartExport3D(conv_STL, Path("plain.stl").wstring().c_str(), {}, part.get(),
                              &configurator));
    const std::size_t bodyTriangles = ReadBack(Path("plain.stl")).triangles;
    ASSERT_GT(bodyTriangles, 0u);
    ASSERT_TRUE(AddMesh());

    const auto step = Path("meshed.stp");
    ASSERT_TRUE(StartExport3D(conv_STEP, step.wstring().c_str(), {}, part.get(), &configurator));
    const auto report = ReadBack(step);
    ASSERT_TRUE(report.read);
    EXPECT_EQ(report.solids, 1u);
    // The mesh keeps each side of the block apart (its triangles share points within a side
    // only): written as one open shell, read back by Open CASCADE as a shell per side.
    EXPECT_EQ(report.shells, 1u + 6u);
    EXPECT_EQ(report.faces, 6u + 12u);
    EXPECT_NEAR(report.volume, blockVolume, blockVolume * 1e-6);

    ASSERT_TRUE(StartExport3D(conv_STL, Path("meshed.stl").wstring().c_str(), {}, part.get(),
                              &configurator));
    EXPECT_EQ(ReadBack(Path("meshed.stl")).triangles, bodyTriangles + 12u);
}
