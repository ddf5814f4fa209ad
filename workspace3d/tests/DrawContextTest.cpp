// The draw context the visual editor prepares, and the filters a selection pass obeys.
#include "PickFixture.h"

#include "draw3d/ComponentDrawContext.h"
#include "partmodel3d/DrawFilter.h"

namespace {

class Refusing final : public DrawFilter
{
public:
    Refusing(bool components, bool objects) : m_components(components), m_objects(objects) {}
    bool StartComponentFilter(const IfComponent&) override { return !m_components; }
    bool Pass(const CompTrObject<const IfSomething>&) const override { return !m_objects; }

private:
    bool m_components;
    bool m_objects;
};

using DrawContextTest = PickFixture;

} // namespace

TEST_F(DrawContextTest, APreparedContextCarriesTheEditorsToolsAndDropsEarlierFilters)
{
    ComponentDrawContext context(&Top(), m_window.GetD3Tool());
    Refusing filter(true, true);
    context.AddFilter(&filter);
    context.AddFilter(nullptr);
    ASSERT_EQ(context.GetFilters().size(), 1u);
    m_editor->PrepareContext(context);
    EXPECT_TRUE(context.GetFilters().empty());
    EXPECT_EQ(context.GetCurvatureTool(), m_editor->GetCurvatureTool());
    EXPECT_EQ(context.GetDeviationTool(), m_editor->GetDeviationTool());
}

TEST_F(DrawContextTest, ASelectionPassOffersOnlyWhatEveryFilterLetsThrough)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<bool, bool>> filters; // refusing components, objects
        std::size_t boxHits;
        bool rayHit;
    };
    const Case cases[] = {
        {"no filter", {}, 1, true},
        {"a filter letting all through", {{false, false}}, 1, true},
        {"one refusing the component", {{false, false}, {true, false}}, 0, false},
        {"one refusing the objects", {{false, true}}, 0, false},
    };
    m_window.InitDrawMatrix();
    D3Draw& tool = m_window.GetD3Tool();
    const MbCartPoint centre = WindowPixel(MbCartPoint3D(5, 0, 15));
    for (const Case& c : cases) {
        std::vector<Refusing> filters;
        for (auto [components, objects] : c.filters)
            filters.emplace_back(components, objects);
        ComponentDrawContext context(&Top(), tool);
        for (Refusing& filter : filters)
            context.AddFilter(&filter);
        std::vector<D3DrawHit> hits;
        ASSERT_TRUE(tool.BeginBoxSelection(0, 0, 200, 150));
        model::SelectComponent(context, Top());
        tool.EndBoxSelection(hits);
        EXPECT_EQ(hits.size(), c.boxHits) << c.what;
        ASSERT_TRUE(tool.BeginSelection(centre.x, 150 - centre.y, nullptr, 3.0f));
        model::SelectComponent(context, Top());
        tool.EndSelection(hits);
        EXPECT_EQ(!hits.empty(), c.rayHit) << c.what;
    }
}
