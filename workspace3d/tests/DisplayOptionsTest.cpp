// What the visual editor draws and offers for a top component shown with display options.
#include "PickFixture.h"

#include "basekit/RcBase.h"
#include "TemporarySegment.h"
#include "partmodel3d/Component.h"
#include "partmodel3d/IfDisplayOptions.h"

namespace {

class Options final : public IfDisplayOptions, public RcBaseSafe
{
public:
    explicit Options(unsigned flags) : m_flags(flags) {}

    void* QueryInterfaceCast(unsigned id) const override
    {
        return id == 0 || id == InterfaceId ? const_cast<Options*>(this) : nullptr;
    }
    bool GetOption(unsigned mask) const override { return (m_flags & mask) == mask; }
    void DrawOverlay(D3Draw&) const override { ++overlays; }
    void Selection(D3Draw&) const override { ++selections; }

    mutable int overlays = 0;
    mutable int selections = 0;

private:
    unsigned m_flags;
};

class DisplayOptionsTest : public PickFixture
{
protected:
    void Show(SPtr<IfDisplayOptions> options)
    {
        dynamic_cast<model::Component&>(Top()).SetDisplayOptions(std::move(options));
    }
    ~DisplayOptionsTest() override { Show(nullptr); }
};

} // namespace

TEST_F(DisplayOptionsTest, TheOptionsDecideWhatIsDrawnOverTheModelAndWhatIsPicked)
{
    using namespace displayoption;
    struct Case
    {
        const char* what;
        bool withOptions;
        unsigned flags;
        bool overlays;   // temporaries and highlight drawn
        bool grid;       // the grid asked
        bool own;        // the options' overlay
        bool model;      // the model offered to a pick, else the options' own selection
        bool temporaries; // choose-temporaries offered
    };
    const Case cases[] = {
        {"no options: everything", false, 0, true, true, false, true, true},
        {"options without flags", true, 0, false, false, false, false, false},
        {"overlays", true, overlays, true, false, false, false, true},
        {"grid", true, grid, false, true, false, false, false},
        {"an overlay of their own", true, ownOverlay, false, false, true, false, false},
        {"the model by either flag", true, modelSelection, false, false, false, true, false},
        {"... or the other", true, modelSelection2, false, false, false, true, false},
    };
    const SPtr<TemporarySegment> segment(new TemporarySegment);
    const CompTrObject<IfPainter3D> temporary(segment.get(), &Top(), &Top());
    m_editor->AddChooseTmpObj(temporary);
    D3Draw& tool = m_window.GetD3Tool();
    for (const Case& c : cases) {
        SPtr<Options> options(c.withOptions ? new Options(c.flags) : nullptr);
        Show(options);
        m_editor->Hightlight(&temporary);
        m_window.GetGrid()->SetEnable(true);
        tool.Log().Clear();
        m_editor->EditorFrontDrawing(m_window);
        // The temporary segment and the highlighted one.
        EXPECT_EQ(tool.Log().Count("DrawObject"), c.overlays ? 2u : 0u) << c.what;
        // Asked for, the grid goes off: no sketch is edited.
        EXPECT_EQ(m_window.GetGrid()->IsEnabled(), !c.grid) << c.what;
        EXPECT_FALSE(tool.GetOrientation()) << c.what;

        m_window.InitDrawMatrix();
        std::vector<D3DrawHit> hits;
        ASSERT_TRUE(tool.BeginBoxSelection(0, 0, 200, 150));
        m_editor->EditorSelection(tool, nullptr);
        tool.EndBoxSelection(hits);
        EXPECT_EQ(hits.size(), c.model ? 1u : 0u) << c.what;
        const MbCartPoint on = WindowPixel(MbCartPoint3D(-10, 0, 0)); // on the segment, off the box
        ASSERT_TRUE(tool.BeginSelection(on.x, 150 - on.y, nullptr, 3.0f));
        m_editor->EditorSelection(tool, nullptr);
        tool.EndSelection(hits);
        const bool segmentOffered = std::any_of(hits.begin(), hits.end(), [&](const D3DrawHit& hit) {
            return hit.object.get() == static_cast<IfSomething*>(temporary.obj);
        });
        EXPECT_EQ(segmentOffered, c.temporaries) << c.what;
        if (options) {
            EXPECT_EQ(options->overlays, c.own ? 1 : 0) << c.what;
            EXPECT_EQ(options->selections, c.model ? 0 : 2) << c.what;
        }
    }
}
