#include "geomix/mesh/MbGridMesh.h"

#include "geomix/occt/ShellAssembly.h"
#include "geomix/topology/MbSolid.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>

#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <mutex>
#include <utility>

void MbGridMesh::AddGabaritTo(MbCube& box) const
{
    for (const MbGrid& grid : grids)
        grid.triangles.AddGabaritTo(box);
    for (const MbPolygon3D& polygon : polygons)
        for (const MbCartPoint3D& point : polygon.points)
            box.Include(point);
}

namespace geomix {

namespace {

SPtr<MbGridMesh> Triangulate(const MbSolid& body, double sag)
{
    const occt::ShapeData& data = occt::ShellAssembly::DataOf(body);
    // A copy sharing the geometry: the model's own shape is read by others meanwhile.
    const TopoDS_Shape copy = BRepBuilderAPI_Copy(data.shape, false, false).Shape();
    BRepMesh_IncrementalMesh(copy, sag, false, 0.5, false);
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(copy, TopAbs_FACE, faces);

    SPtr<MbGridMesh> mesh(new MbGridMesh);
    for (int i = 1; i <= faces.Extent() && i <= static_cast<int>(body.GetFacesCount()); ++i) {
        MbGrid grid;
        grid.name = body.GetFace(static_cast<std::size_t>(i - 1))->GetName();
        const TopoDS_Face& face = TopoDS::Face(faces(i));
        TopLoc_Location location;
        const Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(face, location);
        if (!triangulation.IsNull()) {
            const gp_Trsf transform = location.Transformation();
            for (int n = 1; n <= triangulation->NbNodes(); ++n) {
                const gp_Pnt p = triangulation->Node(n).Transformed(transform);
                grid.triangles.AddPoint(MbCartPoint3D(p.X(), p.Y(), p.Z()));
            }
            const bool reversed = face.Orientation() == TopAbs_REVERSED;
            for (int t = 1; t <= triangulation->NbTriangles(); ++t) {
                int a = 0, b = 0, c = 0;
                triangulation->Triangle(t).Get(a, b, c);
                if (reversed)
                    std::swap(b, c);
                grid.triangles.AddTriangle(static_cast<std::size_t>(a - 1),
                                           static_cast<std::size_t>(b - 1),
                                           static_cast<std::size_t>(c - 1));
            }
        }
        mesh->grids.push_back(std::move(grid));
    }
    return mesh;
}

} // namespace

SPtr<const MbGridMesh> CalculateGridMesh(const MbSolid& body, double sag)
{
    // Bodies never change once published: the last triangulations are kept with their bodies
    // (held, so an address is never taken for another body's), the oldest dropped first.
    struct Made
    {
        SPtr<const MbSolid> body;
        double sag;
        SPtr<const MbGridMesh> mesh;
    };
    static std::mutex mutex;
    static std::vector<Made> made;
    constexpr std::size_t kept = 16;
    {
        std::lock_guard lock(mutex);
        for (const Made& entry : made)
            if (entry.body.get() == &body && entry.sag == sag)
                return entry.mesh;
    }
    SPtr<const MbGridMesh> mesh = Triangulate(body, sag);
    std::lock_guard lock(mutex);
    if (made.size() == kept)
        made.erase(made.begin());
    made.push_back({SPtr<const MbSolid>(&body), sag, mesh});
    return mesh;
}

} // namespace geomix
