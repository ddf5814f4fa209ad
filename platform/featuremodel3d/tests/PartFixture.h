#pragma once
// A part document to build features in: objects are made through the registrar and added with
// the controllers, which rebuild the part, as a command would.
#include "featuremodel3d/ElementaryBodyRecord.h"
#include "featuremodel3d/ExtrusionRecord.h"
#include "featuremodel3d/RevolutionRecord.h"
#include "geomix/mass/MassInertiaProperties.h"
#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/Rebuild.h"
#include "profilemodel3d/SketchRecord.h"

#include <gtest/gtest.h>

#include <vector>

class PartFixture : public testing::Test
{
protected:
    D3Document& Document() { return *m_document; }
    IfComponent& Top() { return Model().GetTopComponent(); }
    PartRebuildResult& Part() { return Model().GetPart(); }

    SPtr<PartObject> Add(unsigned kind, const ParamRecord& record)
    {
        SPtr<PartObject> object = model::builder::impl::PartObjectRegistrar::Get().Create(
            kind, Model().GetUniqueName(), &record);
        EXPECT_EQ(
            controller::RunLocked(controller::feature::Add(Top(), {object.get()}, nullptr, true,
                                                           controller::feature::AfterAdd::rebuild)),
            1);
        return object;
    }

    SPtr<PartObject> AddSketch(const std::vector<SketchSegment>& segments,
                               const MbPlacement3D& plane = MbPlacement3D())
    {
        ParamRecord record;
        model::sketch::SetPlacement(record, plane);
        for (const SketchSegment& segment : segments)
            model::sketch::SetSegment(record, segment);
        return Add(model::sketch::kind, record);
    }

    SPtr<PartObject> AddExtrusion(const PartObject& sketch, model::extrusion::Parameters parameters)
    {
        parameters.profiles = {ReferenceTo(sketch)};
        return Add(model::extrusion::kind, model::extrusion::MakeRecord(parameters));
    }

    // Gives the object a new record and rebuilds from it.
    void Update(PartObject& object, ParamRecord record)
    {
        SPtr<PartObject> copy = object.Duplicate();
        copy->SetRecord(std::move(record));
        EXPECT_EQ(controller::RunLocked(controller::feature::Update(
                      Top(), object, *copy, controller::feature::AfterUpdate::rebuild, true)),
                  1);
    }

    static ObjectRef ReferenceTo(const PartObject& object)
    {
        return {object.GetId(), object.GetObjType(), {}};
    }

    // The part's body as built up to the roll-back position.
    SPtr<const MbSolid> Body() const
    {
        return model::rebuild::GetBodyBefore(Model().GetPart(), nullptr);
    }

    static InertiaProperties Mass(const MbSolid& solid)
    {
        InertiaProperties properties;
        EXPECT_TRUE(MassInertiaProperties(solid, 1.0, properties));
        return properties;
    }

    static std::vector<SketchSegment> Rectangle(double x0, double y0, double x1, double y1)
    {
        return {
            SketchSegment::Line(1, {x0, y0}, {x1, y0}), SketchSegment::Line(2, {x1, y0}, {x1, y1}),
            SketchSegment::Line(3, {x1, y1}, {x0, y1}), SketchSegment::Line(4, {x0, y1}, {x0, y0})};
    }

private:
    model::D3Model& Model() const { return m_document->GetModel(); }

    std::unique_ptr<D3Document> m_document = D3Document::Create(SysDocumentType::dt_3DPart);
};
