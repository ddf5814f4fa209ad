#include "geomix/operations/SolidMesh.h"

#include "geomix/occt/Convert.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

#include <cmath>

MbResultType TriangulateSolid(const MbSolid& solid, double sag, SPtr<MbMesh>& result)
{
    using namespace geomix::occt;
    result.reset();
    if (!std::isfinite(sag) || !(sag > 0.0))
        return rt_ParameterError;
    return Guarded([&] {
        // A copy: meshing stores triangulations in the shapes, which other threads may read.
        const TopoDS_Shape shape = BRepBuilderAPI_Copy(ShellAssembly::DataOf(solid).shape).Shape();
        BRepMesh_IncrementalMesh mesher(shape, sag);
        if (!mesher.IsDone())
            return rt_Error;
        SPtr<MbMesh> mesh(new MbMesh);
        for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
            const TopoDS_Face& face = TopoDS::Face(faces.Current());
            TopLoc_Location location;
            const Handle(Poly_Triangulation) triangles = BRep_Tool::Triangulation(face, location);
            if (triangles.IsNull())
                return rt_Error;
            const std::size_t first = mesh->GetPoints().size();
            for (int i = 1; i <= triangles->NbNodes(); ++i)
                mesh->AddPoint(ToPoint(triangles->Node(i).Transformed(location.Transformation())));
            const bool reversed = face.Orientation() == TopAbs_REVERSED;
            for (int i = 1; i <= triangles->NbTriangles(); ++i) {
                int a = 0, b = 0, c = 0;
                triangles->Triangle(i).Get(a, b, c);
                if (reversed)
                    std::swap(b, c);
                mesh->AddTriangle(first + a - 1, first + b - 1, first + c - 1);
            }
        }
        result = mesh;
        return rt_Success;
    });
}
