#include "testkit/SampleBodies.h"

#include "geomix/curves/MbContour3D.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "geomix/operations/BooleanSolid.h"
#include "geomix/operations/ElementarySolid.h"
#include "geomix/operations/RevolutionSolid.h"
#include "geomix/operations/SheetSolid.h"
#include "geomix/solver/MatingGeometryOf.h"
#include "geomix/topology/MbFace.h"

namespace testkit {

SPtr<const MbSolid> BoxBody(SimpleName mainName)
{
    SPtr<MbSolid> box;
    ElementarySolid(
        MbElementarySolidParams::Box(MbPlacement3D(), 10, 20, 30, MbSNameMaker(mainName)), box);
    return box;
}

SPtr<const MbSolid> BoxAndCylinderBody(SimpleName mainName)
{
    const MbSNameMaker names(mainName);
    SPtr<MbSolid> cylinder;
    ElementarySolid(MbElementarySolidParams::Cylinder(MbPlacement3D(MbCartPoint3D(100, 0, 0)), 3,
                                                      7, names),
                    cylinder);
    SPtr<MbSolid> both;
    BooleanSolid(*BoxBody(mainName), *cylinder, MbBooleanKind::unite, names, both);
    return both;
}

SPtr<const MbSolid> CylinderBody(SimpleName mainName)
{
    SPtr<MbSolid> cylinder;
    ElementarySolid(
        MbElementarySolidParams::Cylinder(MbPlacement3D(), 3, 7, MbSNameMaker(mainName)), cylinder);
    return cylinder;
}

SPtr<const MbSolid> ConeBody(SimpleName mainName)
{
    // The right triangle under the slant, in the XZ plane, turned about Z.
    auto triangle = SPtr<MbContour3D>(new MbContour3D);
    const MbCartPoint3D corners[] = {{0, 0, 0}, {3, 0, 0}, {0, 0, 7}};
    for (std::size_t i = 0; i < 3; ++i)
        triangle->AddSegment(
            SPtr<const MbCurve3D>(new MbLineSegment3D(corners[i], corners[(i + 1) % 3])));
    MbPlacement3D xz;
    xz.InitXY({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    MbPlanarProfile profile{xz};
    profile.AddContour(triangle, MbSNameMaker(1));
    SPtr<MbSolid> cone;
    RevolutionSolid(profile, MbAxis3D({0, 0, 0}, MbVector3D(0, 0, 1)), Math::PI2,
                    MbSNameMaker(mainName), cone);
    return cone;
}

SPtr<const MbSolid> SquareSheet(SimpleName mainName)
{
    auto square = SPtr<MbContour3D>(new MbContour3D);
    const MbCartPoint3D corners[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    for (std::size_t i = 0; i < 4; ++i)
        square->AddSegment(
            SPtr<const MbCurve3D>(new MbLineSegment3D(corners[i], corners[(i + 1) % 4])));
    MbPlanarProfile profile{MbPlacement3D()};
    profile.AddContour(square, MbSNameMaker(1));
    SPtr<MbSolid> sheet;
    SheetSolid(profile, MbSNameMaker(mainName), sheet);
    return sheet;
}

MbName FaceFacing(const MbSolid& body, const MbVector3D& normal)
{
    for (std::size_t i = 0; i < body.GetFacesCount(); ++i) {
        mate_solver::MatingGeometry geometry;
        if (mate_solver::MatingGeometryOf(*body.GetFace(i), geometry) &&
            geometry.kind == mate_solver::GeomKind::plane && geometry.axis.IsSame(normal, 1e-9))
            return body.GetFace(i)->GetName();
    }
    return {};
}

} // namespace testkit
