// A mesh as shapes: neighbouring triangles share their edges, a closed mesh makes a closed
// shell, triangles without area are left out.
#include "geomix/mesh/MbMesh.h"
#include "geomix/occt/MeshShape.h"

#include <BRep_Tool.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <gtest/gtest.h>

namespace {
std::size_t Count(const TopoDS_Shape& shape, TopAbs_ShapeEnum type)
{
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(shape, type, map);
    return static_cast<std::size_t>(map.Extent());
}

MbMesh Tetrahedron(bool open)
{
    MbMesh mesh;
    for (const MbCartPoint3D& p : {MbCartPoint3D(0, 0, 0), MbCartPoint3D(10, 0, 0),
                                   MbCartPoint3D(0, 10, 0), MbCartPoint3D(0, 0, 10)})
        mesh.AddPoint(p);
    mesh.AddTriangle(0, 2, 1);
    mesh.AddTriangle(0, 1, 3);
    mesh.AddTriangle(1, 2, 3);
    if (!open)
        mesh.AddTriangle(0, 3, 2);
    return mesh;
}
} // namespace

TEST(MeshShape, TrianglesShareEdgesAndClosureFollowsTheMesh)
{
    const struct
    {
        bool open;
        std::size_t faces, edges;
    } cases[] = {{false, 4, 6}, {true, 3, 6}};
    for (const auto& c : cases) {
        const TopoDS_Shape shape = geomix::occt::MakeMeshShape(Tetrahedron(c.open));
        ASSERT_FALSE(shape.IsNull());
        EXPECT_EQ(shape.ShapeType(), TopAbs_SHELL);
        EXPECT_EQ(Count(shape, TopAbs_FACE), c.faces);
        EXPECT_EQ(Count(shape, TopAbs_EDGE), c.edges);
        EXPECT_EQ(Count(shape, TopAbs_VERTEX), 4u);
        EXPECT_EQ(BRep_Tool::IsClosed(shape), !c.open) << c.open;
    }
}

TEST(MeshShape, TrianglesWithoutAreaAreLeftOut)
{
    MbMesh flat;
    flat.AddPoint(MbCartPoint3D(0, 0, 0));
    flat.AddPoint(MbCartPoint3D(1, 0, 0));
    flat.AddPoint(MbCartPoint3D(2, 0, 0));
    ASSERT_TRUE(flat.AddTriangle(0, 1, 2));
    EXPECT_TRUE(geomix::occt::MakeMeshShape(flat).IsNull());
    EXPECT_TRUE(geomix::occt::MakeMeshShape(MbMesh()).IsNull());
}
