#pragma once
// A part holding one block a x b x c from the origin, and picks of its faces and edges by where
// they lie, for the tests of the operations that change a body.
#include "PartFixture.h"

#include "featuremodel3d/BodyItems.h"
#include "featuremodel3d/FilletRecord.h"
#include "featuremodel3d/ShellRecord.h"
#include "geomix/curves/MbCurve3D.h"
#include "geomix/topology/MbFace.h"
#include "partmodel3d/BuildErrors.h"

namespace blockpart {

using namespace model;

inline MbCartPoint3D Middle(const MbCurveEdge& edge)
{
    const MbCurve3D& curve = *edge.GetCurve();
    MbCartPoint3D point;
    curve.PointOn(0.5 * (curve.GetTMin() + curve.GetTMax()), point);
    return point;
}

// The edge of the body whose middle is at the point.
inline MbName EdgeAt(const MbSolid& body, const MbCartPoint3D& point)
{
    std::vector<const MbCurveEdge*> edges;
    body.GetEdges(edges);
    for (const MbCurveEdge* edge : edges)
        if (edge->GetCurve() && (Middle(*edge) - point).Length() < 1e-6)
            return edge->GetName();
    ADD_FAILURE() << "no edge at " << point.x << " " << point.y << " " << point.z;
    return {};
}

// The planar face of a block whose edges' middles average to the point.
inline MbName FaceAt(const MbSolid& body, const MbCartPoint3D& point)
{
    for (std::size_t i = 0; i < body.GetFacesCount(); ++i) {
        std::vector<const MbCurveEdge*> edges;
        body.GetFace(i)->GetEdges(edges);
        MbVector3D sum;
        for (const MbCurveEdge* edge : edges)
            sum += Middle(*edge) - MbCartPoint3D();
        if ((MbCartPoint3D() + sum * (1.0 / static_cast<double>(edges.size())) - point).Length() <
            1e-6)
            return body.GetFace(i)->GetName();
    }
    ADD_FAILURE() << "no face at " << point.x << " " << point.y << " " << point.z;
    return {};
}

inline void ExpectVolume(const MbSolid& body, double expected)
{
    InertiaProperties properties;
    ASSERT_TRUE(MassInertiaProperties(body, 1.0, properties));
    EXPECT_NEAR(properties.volume, expected, 1e-9 * expected);
}

// A block a x b x c from the origin; its vertical edge at x = a, y = 0 is L = c long.
class BlockPart : public PartFixture
{
protected:
    static constexpr double a = 40.0, b = 30.0, c = 20.0;

    BlockPart()
    {
        elementary::Parameters box;
        box.length = a;
        box.width = b;
        box.sides[0].height = c;
        block = Add(elementary::kind, elementary::MakeRecord(box));
        EXPECT_EQ(block->GetObjectError(), builderr::None);
    }

    MbName VerticalEdge() const { return EdgeAt(*Body(), {a, 0, c / 2}); }
    MbName TopFace() const { return FaceAt(*Body(), {a / 2, b / 2, c}); }
    MbName FrontFace() const { return FaceAt(*Body(), {a / 2, 0, c / 2}); }

    SPtr<PartObject> AddFillet(double radius, RefList objects)
    {
        fillet::Parameters parameters;
        parameters.objects = std::move(objects);
        parameters.radius = radius;
        return Add(fillet::kind, fillet::MakeRecord(parameters));
    }

    SPtr<PartObject> AddShell(double thickness, RefList openings)
    {
        shell::Parameters parameters;
        parameters.objects = std::move(openings);
        parameters.thickness1 = thickness;
        return Add(shell::kind, shell::MakeRecord(parameters));
    }

    SPtr<PartObject> block;
};

} // namespace blockpart

using blockpart::BlockPart;
