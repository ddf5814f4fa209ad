#include "workspace3d/Utilities/ObjFindFilter.h"

#include "modelstore3d/D3Document.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Found = std::vector<CompTrObject<IfSomething>>;

TEST(ObjFindFilter, HandsTheListToItsFunction)
{
    const std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DPart);
    IfComponent* top = document->GetTopComponent(false);
    Found objects{{top, top}, {top->GetDefaultObject(0), top}, {top->GetDefaultObject(3), top}};

    std::size_t seen = 0;
    const ObjFindFilter filter([&seen](Found& list) {
        seen = list.size();
        list.erase(list.begin());
    });
    const IObjFindFilter& asFindFilter = filter;
    asFindFilter.GroupObjFilter(objects, {0xFF, true});
    EXPECT_EQ(seen, 3u);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].obj, top->GetDefaultObject(0));
}

TEST(ObjFindFilter, AsksForTheDefaultHitParameters)
{
    const HitPickParams params = ObjFindFilter([](Found&) {}).GetHitPickParams();
    EXPECT_EQ(params.sketches, 0u);
    EXPECT_EQ(params.bodies, 2u);
}

TEST(ObjFindFilter, WithoutAFunctionItThrows)
{
    Found objects;
    const ObjFindFilter filter{ObjFindFilter::Function()};
    EXPECT_THROW(filter.GroupObjFilter(objects, {}), std::bad_function_call);
}

} // namespace
