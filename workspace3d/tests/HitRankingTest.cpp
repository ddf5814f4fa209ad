// Ranking of pick candidates, on candidates made up here: kinds and depths as the window gives
// them.
#include "workspace3d/Editor/D3HitPicker.h"

#include "testkit/PlainObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Made
{
    char name;
    std::uint8_t kind;
    float nearDepth;
    float farDepth;
};

class HitRanking : public ::testing::Test
{
protected:
    std::vector<ObjHit> Hits(const std::vector<Made>& made)
    {
        std::vector<ObjHit> hits;
        for (const Made& m : made) {
            SPtr<IfSomething> object = testkit::NewPlainObject();
            m_names[object.get()] = m.name;
            ObjHit hit;
            hit.obj = object.get();
            hit.holder = object;
            hit.kind = m.kind;
            hit.nearDepth = hit.depth = m.nearDepth;
            hit.farDepth = m.farDepth;
            hits.push_back(hit);
        }
        return hits;
    }
    std::string Order(const std::vector<ObjHit>& hits)
    {
        std::string order;
        for (const ObjHit& hit : hits)
            order += m_names.count(hit.obj) ? m_names[hit.obj] : '?';
        return order;
    }

    std::map<const IfSomething*, char> m_names;
};

} // namespace

TEST_F(HitRanking, KindGroupsThenDepths)
{
    struct Case
    {
        std::vector<Made> hits;
        bool wireframe;
        std::string order;
    };
    const float nan = std::nanf("");
    const std::vector<Case> cases{
        // one kind: by near depth
        {{{'a', 14, 0.5f, 0.6f}, {'b', 14, 0.2f, 0.3f}}, false, "ba"},
        // group 27 before 25-26 before the rest, whatever the depths
        {{{'a', 14, 0.0f, 0.0f}, {'b', 25, 0.9f, 0.9f}, {'c', 27, 0.95f, 0.95f}}, false, "cba"},
        // the higher kind first unless it lies wholly behind the lower
        {{{'f', 14, 0.5f, 0.5f}, {'e', 17, 0.5f, 0.5f}}, false, "ef"},
        {{{'f', 14, 0.2f, 0.2f}, {'e', 17, 0.5f, 0.5f}}, false, "fe"},
        // wireframe order: kind 14 after every other kind
        {{{'f', 14, 0.1f, 0.1f}, {'e', 17, 0.9f, 0.9f}, {'v', 19, 0.5f, 0.5f}}, true, "vef"},
        // NaN compares false both ways: the reversed input order stays
        {{{'a', 14, nan, nan}, {'b', 14, 0.5f, 0.5f}}, false, "ba"},
        {{{'a', 14, 0.5f, 0.5f}, {'b', 14, nan, nan}}, false, "ba"},
    };
    for (const Case& c : cases) {
        std::vector<ObjHit> hits = Hits(c.hits);
        SortHitObjects(hits, c.wireframe);
        EXPECT_EQ(Order(hits), c.order);
    }
}

TEST_F(HitRanking, ACycleOfTheComparisonStillGivesOneOrder)
{
    // a < c (one kind, nearer), c < b (c wholly in front), b < a (b not wholly behind a).
    std::vector<ObjHit> hits =
        Hits({{'a', 1, 0.0f, 0.5f}, {'c', 1, 0.1f, 0.15f}, {'b', 2, 0.3f, 0.4f}});
    ASSERT_TRUE(CompareHits(hits[0], hits[1]));
    ASSERT_TRUE(CompareHits(hits[1], hits[2]));
    ASSERT_TRUE(CompareHits(hits[2], hits[0]));
    SortHitObjects(hits, false);
    EXPECT_EQ(hits.size(), 3u);
    // Insertion from the reversed list b, c, a: c goes before b; a does not go before b.
    EXPECT_EQ(Order(hits), "cba");
}

TEST_F(HitRanking, DepthTestInShadedModesOnlyForEdgesAndVertices)
{
    D3HitPicker picker;
    HitDepthImage& image = picker.DepthImage();
    image.originX = 10;
    image.originY = 20;
    image.width = image.height = 5;
    image.depths.assign(25, 0.3f); // a face at 0.3 everywhere
    struct Case
    {
        float x, y, depth;
        bool taken;
    };
    const std::vector<Case> cases{
        {12, 22, 0.3005f, true},  // within 0.001 of what is drawn
        {12, 22, 0.5f, false},    // behind it
        {10, 22, 0.5f, true},     // a border pixel: no test
        {14, 23, 0.5f, true},     // the last column
        {13, 23, 0.5f, false},    // the column before it is inner
        {0, 0, 0.5f, true},       // no hit point
    };
    for (const Case& c : cases) {
        std::vector<ObjHit> hits = Hits({{'e', 17, c.depth, c.depth}, {'f', 14, 0.9f, 0.9f}});
        hits[0].x = c.x;
        hits[0].y = c.y;
        hits[1].x = c.x;
        hits[1].y = c.y;
        picker.SetHits(hits);
        CompTrObject<IfSomething> out;
        // Plain objects paint as nothing: with no candidate taken, nothing is chosen.
        const bool chosen = picker.ChooseHit(false, nullptr, nullptr, out);
        EXPECT_EQ(chosen, true) << c.x << "," << c.y << " " << c.depth;
        EXPECT_EQ(out.obj == hits[0].obj, c.taken) << c.x << "," << c.y << " " << c.depth;
    }
}

TEST_F(HitRanking, KindZeroIsNeverTakenByTheDepthTest)
{
    D3HitPicker picker;
    std::vector<ObjHit> hits = Hits({{'z', 0, 0.1f, 0.1f}, {'f', 14, 0.5f, 0.5f}});
    picker.SetHits(hits);
    CompTrObject<IfSomething> out;
    ASSERT_TRUE(picker.ChooseHit(false, nullptr, nullptr, out));
    EXPECT_EQ(m_names[out.obj], 'f');
}
