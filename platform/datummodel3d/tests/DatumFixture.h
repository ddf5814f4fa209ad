#pragma once
// A part document for reference geometry: objects are added through the controllers, which
// rebuild the part as a command would; a sample body (a 10 x 20 x 30 box, or a cylinder of
// radius 3 and height 7) gives faces, edges and vertices to refer to.
#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/Rebuild.h"
#include "testkit/BodyKinds.h"
#include "testkit/SampleBodies.h"
#include "testkit/TestKinds.h"

#include <gtest/gtest.h>

#include <functional>

class DatumFixture : public testing::Test
{
protected:
    PartRebuildResult& Part() { return m_document->GetModel().GetPart(); }
    IfComponent& Top() { return m_document->GetModel().GetTopComponent(); }
    UniqueName& Names() { return m_document->GetModel().GetUniqueName(); }
    D3Document& Document() { return *m_document; }

    // Adds the object at the end, as a member of the folder `into` when one is given.
    void Add(const SPtr<PartObject>& object, const PartObject* into = nullptr)
    {
        if (into)
            object->SetOwnerId(into->GetObjectId());
        ASSERT_EQ(controller::RunLocked(controller::feature::Add(
                      Top(), {object.get()}, nullptr, true, controller::feature::AfterAdd::rebuild)),
                  1);
    }
    // Gives the object a new record and rebuilds from it.
    void Update(PartObject& object, const std::function<void(PartObject&)>& change)
    {
        SPtr<PartObject> copy = object.Duplicate();
        change(*copy);
        ASSERT_EQ(controller::RunLocked(controller::feature::Update(
                      Top(), object, *copy, controller::feature::AfterUpdate::rebuild, true)),
                  1);
    }
    // Adds an object that makes the sample body the part's body.
    SPtr<PartObject> AddBody(testkit::SampleBody body, unsigned number)
    {
        auto kind = testkit::BodyKind("DatumFixtureBody" + std::to_string(number), body);
        kind->kind = testkit::TestKind(40 + number);
        kind->objectType = 1000 + number;
        m_registrations.push_back(
            model::builder::impl::PartObjectRegistrar::Get().Register(kind));
        SPtr<PartObject> object =
            model::builder::impl::PartObjectRegistrar::Get().Create(kind->kind, Names());
        Add(object);
        return object;
    }
    // The entry of an object of the part's list.
    CompTrObject<IfSomething> Entry(IfSomething* object) { return {object, &Top(), &Top()}; }
    CompTrObject<IfSomething> Entry(PartObject& object)
    {
        return Entry(static_cast<IfFeature*>(&object));
    }
    // A face, edge or vertex of the part's body, chosen by a test on it.
    template <class Item>
    ObjectRef BodyItem(const std::function<bool(const Item&)>& pick)
    {
        const SPtr<const MbSolid> body = model::rebuild::GetBodyBefore(Part(), nullptr);
        EXPECT_NE(body, nullptr);
        std::vector<const MbTopologyItem*> items;
        if constexpr (std::is_same_v<Item, MbVertex>) {
            std::vector<const MbVertex*> all;
            body->GetVertices(all);
            for (const MbVertex* v : all)
                if (pick(*v))
                    return {v->GetName(), otype::Unknown, {}};
        } else if constexpr (std::is_same_v<Item, MbFace>) {
            std::vector<const MbFace*> all;
            body->GetFaces(all);
            for (const MbFace* f : all)
                if (pick(*f))
                    return {f->GetName(), otype::Unknown, {}};
        } else {
            std::vector<const MbCurveEdge*> all;
            body->GetEdges(all);
            for (const MbCurveEdge* e : all)
                if (pick(*e))
                    return {e->GetName(), otype::Unknown, {}};
        }
        ADD_FAILURE() << "no such item";
        return {};
    }
    ObjectRef VertexAt(const MbCartPoint3D& point)
    {
        return BodyItem<MbVertex>([&](const MbVertex& v) {
            return v.GetCartPoint().DistanceToPoint(point) < 1e-9;
        });
    }
    ObjectRef RefTo(PartObject& object) { return {object.GetId(), object.GetObjType(), {}}; }
    ObjectRef RefTo(IfSomething* object)
    {
        const auto* named = QueryInterface<IfRefObject>(object);
        return {named->GetId(), named->GetObjType(), {}};
    }

private:
    std::unique_ptr<D3Document> m_document = D3Document::Create(SysDocumentType::dt_3DPart);
    std::vector<model::builder::impl::PartObjectRegistrar::Registration> m_registrations;
};
