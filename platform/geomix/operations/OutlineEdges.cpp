#include "geomix/operations/OutlineEdges.h"

#include "geomix/ModelExtent.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/EdgeCurve.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/ShellAssembly.h"

#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_Algo.hxx>
#include <HLRBRep_HLRToShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax2.hxx>

#include <algorithm>

MbResultType CreateOutlineEdges(const MbSolid& body, const MbFace& face,
                                const MbVector3D& direction, unsigned,
                                std::vector<SPtr<const MbCurve3D>>& outlines)
{
    outlines.clear();
    if (!Math::IsDirection(direction))
        return rt_ParameterError;
    std::vector<const MbFace*> faces;
    body.GetFaces(faces);
    const auto it = std::find(faces.begin(), faces.end(), &face);
    if (it == faces.end())
        return rt_ParameterError;
    const geomix::occt::ShapeData& data = geomix::occt::ShellAssembly::DataOf(body);
    const TopoDS_Face& occtFace = TopoDS::Face(data.faces(int(it - faces.begin()) + 1));
    return geomix::occt::Guarded([&] {
        Handle(HLRBRep_Algo) algo = new HLRBRep_Algo();
        algo->Add(occtFace);
        algo->Projector(HLRAlgo_Projector(
            gp_Ax2(gp_Pnt(0, 0, 0), geomix::occt::ToDir(direction))));
        algo->Update();
        algo->Hide();
        HLRBRep_HLRToShape shapes(algo);
        for (bool visible : {true, false}) {
            const TopoDS_Shape found = shapes.CompoundOfEdges(HLRBRep_OutLine, visible, true);
            if (found.IsNull())
                continue;
            for (TopExp_Explorer e(found, TopAbs_EDGE); e.More(); e.Next())
                if (SPtr<const MbCurve3D> curve = geomix::occt::CurveOf(TopoDS::Edge(e.Current())))
                    outlines.push_back(curve);
        }
        return rt_Success;
    });
}
