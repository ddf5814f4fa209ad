#include "host3d/Bracket.h"

#include "featuremodel3d/ExtrusionRecord.h"
#include "featuremodel3d/RevolutionRecord.h"
#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "profilemodel3d/SketchRecord.h"

#include <vector>

namespace host3d {

namespace {

using model::builder::impl::PartObjectRegistrar;

class BracketBuilder
{
public:
    explicit BracketBuilder(D3Document& document)
        : m_model(document.GetModel()), m_top(m_model.GetTopComponent())
    {
    }

    bool Build()
    {
        // The plate: its sketch on the plane XY, extruded upwards.
        const PartObject* plate =
            Sketch(Placement(0), {SketchSegment::Line(1, {-40, -20}, {40, -20}),
                                  SketchSegment::Line(2, {40, -20}, {40, 20}),
                                  SketchSegment::Line(3, {40, 20}, {-40, 20}),
                                  SketchSegment::Line(4, {-40, 20}, {-40, -20})});
        model::extrusion::Parameters boss;
        boss.sides[0].depth = 10.0;
        if (!plate || !Extrusion(*plate, boss))
            return false;

        // The hole: a circle cut through all of the plate.
        const PartObject* hole = Sketch(Placement(0), {SketchSegment::Circle(1, {-25, 0}, 4)});
        model::extrusion::Parameters cut;
        cut.operationKind = model::extrusion::OperationKind::cut;
        cut.sides[0].endType = model::extrusion::EndType::throughAll;
        if (!hole || !Extrusion(*hole, cut))
            return false;

        // The boss: a stepped profile on the plane ZX (its X axis is the model's Z, its Y the
        // model's X), standing on the plate and turned a full turn about the Z axis.
        const PartObject* step = Sketch(Placement(1), {SketchSegment::Line(1, {10, 0}, {25, 0}),
                                                       SketchSegment::Line(2, {25, 0}, {25, 8}),
                                                       SketchSegment::Line(3, {25, 8}, {18, 8}),
                                                       SketchSegment::Line(4, {18, 8}, {18, 12}),
                                                       SketchSegment::Line(5, {18, 12}, {10, 12}),
                                                       SketchSegment::Line(6, {10, 12}, {10, 0})});
        if (!step)
            return false;
        model::revolution::Parameters turn;
        turn.profiles = {ReferenceTo(*step)};
        turn.axis = ReferenceTo(*Default(5));
        return Add(model::revolution::kind, model::revolution::MakeRecord(turn)) != nullptr;
    }

private:
    const PartObject* Default(unsigned number) const
    {
        return GetPartObject(m_top.GetDefaultObject(number));
    }

    // The placement of a default plane: 0 XY, 1 ZX, 2 ZY.
    MbPlacement3D Placement(unsigned plane) const
    {
        return *Default(plane)->GetRecord().GetAs<MbPlacement3D>("placement");
    }

    static ObjectRef ReferenceTo(const PartObject& object)
    {
        return {object.GetId(), object.GetObjType(), {}};
    }

    const PartObject* Sketch(const MbPlacement3D& plane, const std::vector<SketchSegment>& segments)
    {
        ParamRecord record;
        model::sketch::SetPlacement(record, plane);
        for (const SketchSegment& segment : segments)
            model::sketch::SetSegment(record, segment);
        return Add(model::sketch::kind, record);
    }

    bool Extrusion(const PartObject& sketch, model::extrusion::Parameters parameters)
    {
        parameters.profiles = {ReferenceTo(sketch)};
        return Add(model::extrusion::kind, model::extrusion::MakeRecord(parameters)) != nullptr;
    }

    const PartObject* Add(unsigned kind, const ParamRecord& record)
    {
        SPtr<PartObject> object =
            PartObjectRegistrar::Get().Create(kind, m_model.GetUniqueName(), &record);
        if (!object ||
            controller::RunLocked(controller::feature::Add(
                m_top, {object.get()}, nullptr, true, controller::feature::AfterAdd::rebuild)) != 1)
            return nullptr;
        return object.get();
    }

    model::D3Model& m_model;
    IfComponent& m_top;
};

} // namespace

bool BuildBracket(D3Document& document)
{
    return BracketBuilder(document).Build();
}

} // namespace host3d
