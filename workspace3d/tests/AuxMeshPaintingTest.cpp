// Auxiliary meshes drawn and picked in a view: the object through its unnamed parts, each named
// part as a primitive of its own, at the object's placement.
#include <gtest/gtest.h>

#include "draw3d/D3Draw.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/mesh/MbGridMesh.h"
#include "modelstore3d/D3Document.h"
#include "workspace3d/Editor/D3DocumentVisualEditor.h"
#include "workspace3d/Utilities/AuxMesh/AuxMeshManager.h"
#include "workspace3d/Windows/D3PaintManager.h"

namespace {

// A square in the plane y = 0 from (x, z) to (x + 10, z + 10).
MbMesh Square(double x, double z)
{
    MbMesh mesh;
    const std::size_t a = mesh.AddPoint({x, 0, z});
    const std::size_t b = mesh.AddPoint({x + 10, 0, z});
    const std::size_t c = mesh.AddPoint({x + 10, 0, z + 10});
    const std::size_t d = mesh.AddPoint({x, 0, z + 10});
    mesh.AddTriangle(a, b, c);
    mesh.AddTriangle(a, c, d);
    return mesh;
}

class AuxMeshPaintingTest : public ::testing::Test
{
protected:
    AuxMeshPaintingTest()
    {
        // Looking along +Y at (10, 0, 15), 4 pixels per unit, depths from y = -50 to y = 70.
        MbPlacement3D place;
        place.InitXY(MbCartPoint3D(10, 0, 15), MbVector3D(1, 0, 0), MbVector3D(0, 0, 1));
        DrawData3D data;
        data.SetView(ViewProjection(place, 4.0));
        data.SetViewport(200, 150);
        data.SetDepthRange(50.0, -70.0);
        tool.SetDrawData(data);

        SPtr<MbGridMesh> mesh(new MbGridMesh);
        mesh->grids.push_back(MbGrid{MbName{7}, Square(0, 10)}); // named: left of the centre
        mesh->grids.push_back(MbGrid{MbName(), Square(10, 10)}); // unnamed: right of it
        id = manager.AddMeshObject();
        manager.SetMeshObjectMesh(id, mesh);
        std::vector<AuxMeshObject*> objects;
        manager.CollectAuxMeshObjects(objects);
        object = objects.at(0);
    }

    // The objects hit at a viewport pixel (y up) of the view, and the depth of the first hit.
    std::vector<IfSomething*> Pick(double x, double y, float* depth = nullptr)
    {
        EXPECT_TRUE(tool.BeginSelection(x, y, nullptr, 1.0f));
        manager.MeshSelection(tool);
        std::vector<D3DrawHit> hits;
        EXPECT_EQ(tool.EndSelection(hits), 0);
        std::vector<IfSomething*> objects;
        for (const D3DrawHit& hit : hits)
            objects.push_back(hit.object.get());
        if (depth && !hits.empty())
            *depth = hits[0].depth;
        return objects;
    }

    D3Draw tool;
    AuxMeshManager manager;
    unsigned id = 0;
    AuxMeshObject* object = nullptr;
};

} // namespace

TEST_F(AuxMeshPaintingTest, NamedPartsArePickedAsPrimitivesTheRestAsTheObject)
{
    ASSERT_EQ(object->GetPrimitives().size(), 1u);
    IfSomething* primitive = object->GetPrimitives()[0].get();
    const struct
    {
        double x;
        std::vector<IfSomething*> hits;
    } cases[] = {
        {80, {primitive}},                          // x = 5
        {120, {static_cast<IfPainter3D*>(object)}}, // x = 15
        {180, {}},                                  // x = 30, beside both
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Pick(c.x, 75, nullptr), c.hits);
    }
    EXPECT_EQ(GetPainterClass(primitive), auxMeshClass);

    manager.SetMeshObjectPickable(id, false);
    EXPECT_TRUE(Pick(80, 75).empty()) << "an object that is not pickable offers nothing";
}

TEST_F(AuxMeshPaintingTest, ThePlacementMovesWhatIsDrawnAndPicked)
{
    float depth = 0;
    ASSERT_EQ(Pick(80, 75, &depth).size(), 1u);
    EXPECT_NEAR(depth, 50.0 / 120.0, 1e-6);
    MbMatrix3D shifted;
    shifted.Move(MbVector3D(0, 12, 0));
    manager.SetMeshObjectPlacement(id, shifted);
    ASSERT_EQ(Pick(80, 75, &depth).size(), 1u);
    EXPECT_NEAR(depth, 62.0 / 120.0, 1e-6);

    object->OGLDrawing(tool);
    const std::vector<const DrawLogEntry*> drawn = tool.Log().Find("DrawMesh");
    ASSERT_EQ(drawn.size(), 2u) << "every part, named or not";
    EXPECT_EQ(drawn[0]->value, 2);
    EXPECT_NEAR(drawn[0]->state.modelMatrix.Apply(MbCartPoint3D()).y, 12.0, 1e-9);
    EXPECT_TRUE(tool.GetDrawData().GetModelMatrix().IsSingle()) << "the matrix comes back";
}

TEST(AuxMeshEditorTest, TheVisualEditorsBoxTakesItsMeshesIn)
{
    D3Document* document = D3Document::Create(SysDocumentType::dt_3DPart).release();
    D3PaintManager paintManager;
    SPtr<D3DocumentVisualEditor> editor(new D3DocumentVisualEditor(paintManager, *document, false));
    MbCube box;
    editor->GetGabarit(box, false, false);
    EXPECT_TRUE(box.IsEmpty()) << "an empty part";

    AuxMeshManager& meshes = *editor->GetMeshManager();
    SPtr<MbGridMesh> mesh(new MbGridMesh);
    mesh->grids.push_back(MbGrid{MbName(), Square(0, 10)});
    meshes.SetMeshObjectMesh(meshes.AddMeshObject(), mesh);
    editor->GetGabarit(box, false, false);
    EXPECT_TRUE(box == MbCube(MbCartPoint3D(0, 0, 10), MbCartPoint3D(10, 0, 20)));
}

TEST_F(AuxMeshPaintingTest, PolygonsArePickedAlongTheirSegments)
{
    SPtr<MbGridMesh> lines(new MbGridMesh);
    lines->polygons.push_back(MbPolygon3D{MbName{9}, {{25, 0, 10}, {25, 0, 20}}}); // x = 25
    lines->polygons.push_back(MbPolygon3D{MbName(), {{28, 0, 10}, {28, 0, 20}}});  // x = 28
    manager.SetMeshObjectMesh(id, lines);
    ASSERT_EQ(object->GetPrimitives().size(), 1u);
    IfSomething* primitive = object->GetPrimitives()[0].get();
    const struct
    {
        double x;
        std::vector<IfSomething*> hits;
    } cases[] = {
        {160, {primitive}},
        {172, {static_cast<IfPainter3D*>(object)}},
        {166, {}}, // between them, beyond the aperture
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Pick(c.x, 75, nullptr), c.hits);
    }
    object->OGLDrawing(tool);
    EXPECT_EQ(tool.Log().Count("DrawPolyline"), 2u);
}
