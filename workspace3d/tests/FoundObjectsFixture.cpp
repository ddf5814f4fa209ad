#include "FoundObjectsFixture.h"

#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/IfCopiedGeometry.h"
#include "partmodel3d/PainterRow.h"
#include "partmodel3d/PartObjectFacet.h"
#include "testkit/PolylineCurve.h"
#include "testkit/SampleBodies.h"

namespace {

using model::KindInfo;
using model::rebuild::BuildOutcome;

SPtr<const MbSolid> Block(const PartObject& object)
{
    return testkit::BoxBody(object.GetId().GetMainName());
}

SPtr<const MbSolid> Sheet(const PartObject& object)
{
    return testkit::SquareSheet(object.GetId().GetMainName());
}

class SourceFacet final : public IfCopiedGeometry, public model::PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;
    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfCopiedGeometry*>(const_cast<SourceFacet*>(this));
    }
    CompTrObject<IfSomething> GetSourceObject() const override
    {
        PartRebuildResult* part = Owner().GetPart();
        const ObjectRef* source = Owner().GetRecord().GetAs<ObjectRef>("source");
        PartObject* found =
            part && source ? part->FindByName(source->name, source->objType) : nullptr;
        if (!found)
            return {};
        return CompTrObject<IfSomething>(static_cast<IfFeature*>(found), &part->GetComponent());
    }
};

std::shared_ptr<KindInfo> Kind(std::string className, std::vector<model::InterfaceRow> rows,
                               SPtr<const MbSolid> (*body)(const PartObject&),
                               SPtr<const MbSolid> (*item)(const PartObject&))
{
    auto kind = std::make_shared<KindInfo>();
    kind->className = std::move(className);
    kind->baseName = L"Test";
    kind->interfaces = std::move(rows);
    kind->builder = [body, item](PartObject& object, PartRebuildResult&) {
        BuildOutcome outcome;
        if (body)
            outcome.result.body = body(object);
        if (item)
            outcome.result.item = item(object);
        return outcome;
    };
    return kind;
}

} // namespace

FoundObjectsFixture::FoundObjectsFixture()
{
    const model::InterfaceRow operation{iid::IfPartOperation, nullptr};
    std::vector<std::shared_ptr<KindInfo>> kinds{
        Kind("FilterTestBlock", {operation}, Block, nullptr),
        Kind("FilterTestSheet", {operation}, Sheet, nullptr),
        Kind("FilterTestRegion", {model::PainterRow(ObjectClass(3))}, nullptr, Sheet),
        Kind("FilterTestCopy",
             {{iid::IfCopiedGeometry,
               [](PartObject& o) { return std::make_unique<SourceFacet>(o); }},
              model::PainterRow(ObjectClass(144))},
             Block, nullptr),
        Kind("FilterTestPolyline", {testkit::PolylineCurveRow()}, nullptr, nullptr),
        Kind("FilterTestUnfiltered", {{iid::AnyFilterPasses, nullptr}}, nullptr, nullptr),
    };
    kinds[4]->defaults.Set("points", std::int64_t{2});
    for (int cls : {3, 67, 68})
        kinds.push_back(Kind("FilterTestClass" + std::to_string(cls),
                             {model::PainterRow(ObjectClass(cls))}, nullptr, nullptr));
    for (auto& kind : kinds)
        m_registrations.push_back(model::builder::impl::PartObjectRegistrar::Get().Register(kind));
}

SPtr<PartObject> FoundObjectsFixture::New(const std::string& className,
                                          const ParamRecord* record) const
{
    return model::builder::impl::PartObjectRegistrar::Get().CreateByClassName(
        className, *m_document->GetUniqueName(), record);
}

PartObject& FoundObjectsFixture::Add(const std::string& className, const ParamRecord* record) const
{
    SPtr<PartObject> object = New(className, record);
    EXPECT_EQ(controller::RunLocked(controller::feature::Add(
                  Top(), {object.get()}, nullptr, true, controller::feature::AfterAdd::rebuild)),
              1);
    return *object;
}

PartObject& FoundObjectsFixture::AddCopyOf(const PartObject& source) const
{
    ParamRecord record;
    record.Set("source", ObjectRef{source.GetId(), source.GetObjType(), {}});
    return Add("FilterTestCopy", &record);
}

SPtr<model::PartPrimitive> FoundObjectsFixture::OfBody(Item item) const
{
    const SPtr<const MbSolid> body = model::rebuild::GetBodyBefore(Part(), nullptr);
    if (!body)
        return {};
    std::vector<const MbCurveEdge*> edges;
    std::vector<const MbVertex*> vertices;
    body->GetEdges(edges);
    body->GetVertices(vertices);
    const MbTopologyItem* found = body->GetFace(0);
    if (item == Item::edge)
        found = edges.front();
    else if (item == Item::vertex)
        found = vertices.front();
    return model::FindBodyPrimitive(Top(), found->GetName());
}

SPtr<model::PartPrimitive> FoundObjectsFixture::OfItem(const PartObject& object) const
{
    return model::FindItemPrimitive(Top(), object, object.GetResult().item->GetFace(0)->GetName());
}

CompTrObject<IfSomething> FoundObjectsFixture::Found(IfSomething* object) const
{
    return CompTrObject<IfSomething>(object, &Top(), &Top());
}

CompTrObject<IfSomething> FoundObjectsFixture::Found(PartObject& object) const
{
    return Found(static_cast<IfFeature*>(&object));
}

CompTrObject<IfSomething> FoundObjectsFixture::Found(model::PartPrimitive& primitive) const
{
    return Found(static_cast<IfPrimitive*>(&primitive));
}
