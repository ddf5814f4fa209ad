#pragma once
// A part document whose part the tests fill with objects of test kinds, registered the way
// model-side libraries register theirs (the document is held through the registrar, so that an
// assembly's instance may show it):
// - "FilterTestBlock" and "FilterTestSheet": operations on the part's body that make a solid
//   block or an open square sheet as the body;
// - "FilterTestRegion": a square sheet as its own geometry only, painting as a sketch (3);
// - "FilterTestCopy": geometry copied from the object its record's "source" names, made as a
//   solid block body, painting as copied mesh (144);
// - "FilterTestPolyline": a curve through "points" points (two: one edge);
// - "FilterTestClass<n>": painting as class n (3 sketch, 67 body, 68 annotation);
// - "FilterTestUnfiltered": found whatever the filter asks for.
// Found objects carry the top component as their component and edit component.
#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartPrimitive.h"
#include "partmodel3d/PartRebuildResult.h"
#include "testkit/HeldDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class FoundObjectsFixture : public ::testing::Test
{
public:
    enum class Item { face, edge, vertex };

protected:
    FoundObjectsFixture();

    D3Document& Document() const { return *m_document; }
    IfComponent& Top() const { return *m_document->GetTopComponent(false); }
    PartRebuildResult& Part() const { return *Top().ReturnPartRebuildResult(); }

    // A new object of the test kind, not in any part.
    SPtr<PartObject> New(const std::string& className, const ParamRecord* record = nullptr) const;
    // A new object of the test kind added at the end of the part and built.
    PartObject& Add(const std::string& className, const ParamRecord* record = nullptr) const;
    // A copy of the source added at the end of the part and built.
    PartObject& AddCopyOf(const PartObject& source) const;

    // The first face, edge or vertex of the part's body, or of the object's own geometry.
    SPtr<model::PartPrimitive> OfBody(Item item) const;
    SPtr<model::PartPrimitive> OfItem(const PartObject& object) const;

    CompTrObject<IfSomething> Found(IfSomething* object) const;
    CompTrObject<IfSomething> Found(PartObject& object) const;
    CompTrObject<IfSomething> Found(model::PartPrimitive& primitive) const;

private:
    testkit::HeldDocument m_document{SysDocumentType::dt_3DPart};
    std::vector<model::builder::impl::PartObjectRegistrar::Registration> m_registrations;
};
