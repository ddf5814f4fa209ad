#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentUtils.h"
#include "partmodel3d/ObjectKinds.h"

namespace {

TEST(MetaDataGeometryTest, LostGeometryTakesItsLinksAndItsOnlyLinkedObjects)
{
    auto document = D3Document::Create(SysDocumentType::dt_3DPart);
    PartRebuildResult& part = document->GetModel().GetPart();
    const PartObject& origin = *part.GetObject(0);
    const PartObject& plane = *part.GetObject(1);

    IfMetaProductData& data = document->GetProductData();
    data.Add({1, {}}); // linked to the origin and to a lost object
    data.Add({2, {}}); // linked to lost objects only
    data.Add({3, {}}); // never linked
    auto& links = document->GetProductGeometryObjects();
    links.Link({1, {}, origin.GetId(), origin.GetObjType()});
    links.Link({1, {}, MbName{999}, otype::Unknown});
    links.Link({2, {}, plane.GetId(), otype::BaseCAxis});
    links.Link({2, ComponentPath{5}, plane.GetId(), plane.GetObjType()});

    std::vector<std::set<UniqueMetaObjectKey>> announced;
    const boost::signals2::scoped_connection listening =
        document->GetProductDataAggregator().ConnectOnProductPartsRemoved(
            [&](const std::set<UniqueMetaObjectKey>& keys) { announced.push_back(keys); });

    document::utils::RemoveMetaDataWithLostGeometry(document.get());

    EXPECT_EQ(announced, (std::vector<std::set<UniqueMetaObjectKey>>{{2}}));
    ASSERT_EQ(links.GetLinks().size(), 1u);
    EXPECT_EQ(links.GetLinks()[0].name, origin.GetId());
    EXPECT_TRUE(data.Find(1));
    EXPECT_FALSE(data.Find(2));
    EXPECT_TRUE(data.Find(3));
    document::utils::RemoveMetaDataWithLostGeometry(nullptr);
}

TEST(MetaDataGeometryTest, ALinkWithoutANameStandsForItsComponent)
{
    auto document = D3Document::Create(SysDocumentType::dt_3DPart);
    IfMetaProductData& data = document->GetProductData();
    data.Add({1, {}}); // the document's top component
    data.Add({2, {}}); // a component that is not there
    auto& links = document->GetProductGeometryObjects();
    links.Link({1, {}, MbName{}, otype::Unknown});
    links.Link({2, ComponentPath{5}, MbName{}, otype::Unknown});

    document::utils::RemoveMetaDataWithLostGeometry(document.get());

    EXPECT_TRUE(data.Find(1));
    EXPECT_FALSE(data.Find(2));
    ASSERT_EQ(links.GetLinks().size(), 1u);
    EXPECT_EQ(links.GetLinks()[0].key, 1u);
}

} // namespace
