#include "geomix/properties/KernelProperties.h"

#include <vector>

#include "geomix/MbCartPoint3D.h"
#include "geomix/MbMatrix3D.h"
#include "geomix/MbName.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbVector3D.h"
#include "geomix/curves/MbCurve3D.h"
#include "geomix/properties/MbProperty.h"
#include "geomix/surfaces/MbSurface.h"
#include "geomix/topology/MbCurveEdge.h"
#include "geomix/topology/MbFace.h"
#include "geomix/topology/MbFaceShell.h"
#include "geomix/topology/MbVertex.h"

namespace {

template <class P, class... Args>
void Add(MbProperties& properties, Args&&... args)
{
    properties.Add(std::make_unique<P>(std::forward<Args>(args)...));
}

using PointProperty = ObjectValueProperty<MbCartPoint3D, pt::CartPoint3D>;
using VectorProperty = ObjectValueProperty<MbVector3D, pt::Vector3D>;
using NameProperty = ObjectValueProperty<MbName, pt::Name>;
using VertexProperty = TopologyProperty<MbVertex, pt::Vertex>;
using EdgeProperty = TopologyProperty<MbCurveEdge, pt::CurveEdge>;
using FaceProperty = TopologyProperty<MbFace, pt::Face>;

void AddXYZ(MbProperties& properties, double x, double y, double z)
{
    Add<DoubleProperty>(properties, L"x", x);
    Add<DoubleProperty>(properties, L"y", y);
    Add<DoubleProperty>(properties, L"z", z);
}

} // namespace

void GetProperties(const MbCartPoint3D& point, MbProperties& properties)
{
    AddXYZ(properties, point.x, point.y, point.z);
}

void GetProperties(const MbVector3D& vector, MbProperties& properties)
{
    AddXYZ(properties, vector.x, vector.y, vector.z);
}

void GetProperties(const MbPlacement3D& placement, MbProperties& properties)
{
    Add<PointProperty>(properties, L"origin", placement.GetOrigin());
    Add<VectorProperty>(properties, L"axis X", placement.GetAxisX());
    Add<VectorProperty>(properties, L"axis Y", placement.GetAxisY());
    Add<VectorProperty>(properties, L"axis Z", placement.GetAxisZ());
}

void GetProperties(const MbMatrix3D& matrix, MbProperties& properties)
{
    Add<VectorProperty>(properties, L"axis X", matrix.GetAxisX());
    Add<VectorProperty>(properties, L"axis Y", matrix.GetAxisY());
    Add<VectorProperty>(properties, L"axis Z", matrix.GetAxisZ());
    Add<PointProperty>(properties, L"origin", matrix.GetOrigin());
}

void GetProperties(const MbVertex& vertex, MbProperties& properties)
{
    Add<NameProperty>(properties, L"name", vertex.GetName());
    Add<PointProperty>(properties, L"point", vertex.GetCartPoint());
}

void GetProperties(const MbCurveEdge& edge, MbProperties& properties)
{
    Add<NameProperty>(properties, L"name", edge.GetName());
    if (edge.GetBegVertex())
        Add<VertexProperty>(properties, L"begin vertex", edge.GetBegVertex());
    if (edge.GetEndVertex())
        Add<VertexProperty>(properties, L"end vertex", edge.GetEndVertex());
    Add<BoolProperty>(properties, L"seam", edge.IsSeam());
    Add<BoolProperty>(properties, L"boundary", edge.IsBoundary());
    Add<BoolProperty>(properties, L"pole", edge.IsPole());
    Add<BoolProperty>(properties, L"straight", edge.GetCurve() && edge.GetCurve()->IsStraight());
}

void GetProperties(const MbFace& face, MbProperties& properties)
{
    Add<NameProperty>(properties, L"name", face.GetName());
    Add<BoolProperty>(properties, L"planar", face.GetSurface().IsPlanar());
    Add<BoolProperty>(properties, L"same sense", face.IsSameSense());
    Add<IntegerProperty>(properties, L"edges", static_cast<long long>(face.GetEdgesCount()));
    std::vector<const MbCurveEdge*> edges;
    face.GetEdges(edges);
    for (const MbCurveEdge* edge : edges)
        Add<EdgeProperty>(properties, L"edge", edge);
}

void GetProperties(const MbFaceShell& shell, MbProperties& properties)
{
    Add<BoolProperty>(properties, L"closed", shell.IsClosed());
    Add<BoolProperty>(properties, L"several solids", shell.IsMultiSolid());
    Add<IntegerProperty>(properties, L"faces", static_cast<long long>(shell.GetFacesCount()));
    for (std::size_t i = 0; i < shell.GetFacesCount(); ++i)
        Add<FaceProperty>(properties, L"face", shell.GetFace(i));
}

void GetProperties(const MbName& name, MbProperties& properties)
{
    Add<IntegerProperty>(properties, L"main name", static_cast<long long>(name.GetMainName()));
    Add<IntegerProperty>(properties, L"ids", static_cast<long long>(name.Count()));
    Add<IntegerProperty>(properties, L"extra ids", static_cast<long long>(name.GetExtraCount()));
}
