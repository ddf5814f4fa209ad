// A pick in a window over 100 and 1,000 boxes (instances of one part on a grid), the cursor over
// the same box: the bodies away from the ray cost one box test each, so the 1,000 pick must cost
// under twice the 100 one. Also the ray query without its depth image, and a box selection.
#include <benchmark/benchmark.h>

#include "modelctl3d/Feature.h"
#include "modelctl3d/Instance.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "testkit/BodyKinds.h"
#include "testkit/HeldDocument.h"
#include "testkit/SampleBodies.h"
#include "workspace3d/Editor/D3HitPicker.h"
#include "workspace3d/Windows/D3Window.h"
#include "workspace3d/tests/PickingEditor.h"

namespace {

class Scene
{
public:
    explicit Scene(std::size_t count)
    {
        auto& registrar = model::builder::impl::PartObjectRegistrar::Get();
        m_registration = registrar.Register(testkit::BodyKind("PickBenchBox", testkit::BoxBody));
        SPtr<PartObject> box = registrar.CreateByClassName("PickBenchBox", *m_part->GetUniqueName());
        controller::RunLocked(controller::feature::Add(m_part.Top(), {box.get()}, nullptr, true,
                                                       controller::feature::AfterAdd::rebuild));
        // A grid 40 wide in X and Z; box 0 at the origin.
        for (std::size_t i = 0; i < count; ++i) {
            const double x = 40.0 * double(i % 40);
            const double z = 40.0 * double(i / 40);
            InsertInstance(Top(), *m_part, MbCartPoint3D(x, 0, z));
        }
        MbPlacement3D place;
        place.InitXY(MbCartPoint3D(5, 0, 15), MbVector3D(1, 0, 0), MbVector3D(0, 0, 1));
        m_window.SetCurrentView(ViewProjection(place, 4.0));
        m_window.SetD3Editor(m_editor.get());
        m_window.GetD3Tool().Log().SetEnabled(false);
        m_window.SetDrawMode(3);
    }
    ~Scene() { m_window.SetD3Editor(nullptr); }

    IfComponent& Top() const { return *m_editor->GetTopComponent(false); }
    D3Window& Window() { return m_window; }

private:
    model::builder::impl::PartObjectRegistrar::Registration m_registration;
    testkit::HeldDocument m_part{SysDocumentType::dt_3DPart};
    D3Document* m_assembly = D3Document::Create(SysDocumentType::dt_3DAssembly).release();
    D3PaintManager m_paintManager;
    SPtr<PickingEditor> m_editor = SPtr<PickingEditor>(new PickingEditor(m_paintManager, *m_assembly));
    D3Window m_window{200, 150};
};

// Just inside the left side of box 0, at mid height: a face and an edge under the aperture.
constexpr Point_<int> cursor{81, 75};

void Pick(benchmark::State& state)
{
    Scene scene(std::size_t(state.range(0)));
    std::unique_ptr<IObjPicker> picker = NewD3ObjPicker();
    for (auto _ : state) {
        const CompTrObject<IfSomething>& picked = picker->FindNearestObject(
            scene.Window(), cursor, PickerInput::mouse, nullptr, nullptr, &scene.Top());
        if (!picked.obj)
            state.SkipWithError("nothing picked");
        benchmark::DoNotOptimize(picked.obj);
    }
}

void RayHitsWithoutDepthImage(benchmark::State& state)
{
    Scene scene(std::size_t(state.range(0)));
    std::vector<ObjHit> hits;
    for (auto _ : state) {
        RayPickerParams params{double(cursor.x), double(cursor.y)};
        scene.Window().GetHits(params, hits);
        if (hits.empty())
            state.SkipWithError("no hits");
    }
}

void BoxSelection(benchmark::State& state)
{
    Scene scene(std::size_t(state.range(0)));
    MbRect rect;
    rect.Include(70, 10);
    rect.Include(130, 140);
    for (auto _ : state) {
        const auto found = scene.Window().GetHits(rect);
        if (found.size() != 1)
            state.SkipWithError("box 0 alone lies inside");
        benchmark::DoNotOptimize(found.data());
    }
}

BENCHMARK(Pick)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(RayHitsWithoutDepthImage)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BoxSelection)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
