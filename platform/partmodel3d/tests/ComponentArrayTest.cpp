#include <gtest/gtest.h>

#include <cmath>

#include "partmodel3d/ComponentArray.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/UniqueName.h"

namespace {

bool Near(const MbCartPoint3D& a, const MbCartPoint3D& b)
{
    return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9 && std::abs(a.z - b.z) < 1e-9;
}

// Where the copies of each layout lie for a source at (1, 0, 0), element 0 (the source) left out.
TEST(ComponentArrayLayout, ElementsLieWhereTheLayoutPutsThem)
{
    UniqueName names;
    ParamRecord circular;
    circular.Set("axis", MbPlacement3D(MbCartPoint3D(0, 0, 5)));
    circular.Set("count", std::int64_t{4});
    circular.Set("angle", 90.0);
    ParamRecord mesh;
    mesh.Set("frame", MbPlacement3D(MbCartPoint3D(0, 0, 0), MbVector3D(1, 0, 0))); // X: global Y
    mesh.Set("count1", std::int64_t{2});
    mesh.Set("count2", std::int64_t{2});
    mesh.Set("step1", 10.0);
    mesh.Set("step2", 5.0);
    struct Case
    {
        const char* what;
        SPtr<PartObject> array;
    };
    const Case cases[] = {
        {"circular", model::array::MakeCircular(names, circular)},
        {"mesh", model::array::MakeMesh(names, mesh)},
    };
    const MbPlacement3D source(MbCartPoint3D(1, 0, 0));
    std::vector<std::vector<MbCartPoint3D>> origins;
    for (const Case& c : cases) {
        const auto placements =
            model::array::ElementPlacements(*c.array, c.array->GetRecord(), source);
        ASSERT_TRUE(placements) << c.what;
        origins.emplace_back();
        for (const MbPlacement3D& placement : *placements)
            origins.back().push_back(placement.GetOrigin());
    }
    const MbPlacement3D frame(MbCartPoint3D(0, 0, 0), MbVector3D(1, 0, 0));
    const MbVector3D x = frame.GetAxisX() * 10.0;
    const MbVector3D y = frame.GetAxisY() * 5.0;
    const MbCartPoint3D at(1, 0, 0);
    const std::vector<std::vector<MbCartPoint3D>> expected = {
        {MbCartPoint3D(0, 1, 0), MbCartPoint3D(-1, 0, 0), MbCartPoint3D(0, -1, 0)},
        {at + x, at + y, at + x + y},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(origins[i].size(), expected[i].size()) << cases[i].what;
        for (std::size_t k = 0; k < expected[i].size(); ++k)
            EXPECT_TRUE(Near(origins[i][k], expected[i][k])) << cases[i].what << " " << k;
    }
}

TEST(ComponentArrayLayout, CountsOutOfRangeGiveNoLayout)
{
    UniqueName names;
    const std::int64_t counts[] = {0, -1, model::array::maxElements + 1};
    for (const std::int64_t count : counts) {
        ParamRecord record;
        record.Set("count", count);
        SPtr<PartObject> array = model::array::MakeCircular(names, record);
        EXPECT_FALSE(model::array::ElementPlacements(*array, array->GetRecord(), MbPlacement3D()))
            << count;
    }
}

} // namespace
