// Reading the property object of one body, and the mass-inertia editor of one body, in a part of
// N objects: the cost must not grow with the objects of the part (100 against 10,000 within a
// ratio of 1.5).
#include <benchmark/benchmark.h>

#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/ShellThread.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "testkit/BodyKinds.h"
#include "testkit/SampleBodies.h"
#include "workspace3d/Utilities/Mip/MipEditor.h"
#include "workspace3d/Utilities/Props/PropBody.h"

namespace {

using model::builder::impl::PartObjectRegistrar;

struct PartOfObjects
{
    explicit PartOfObjects(std::size_t count)
    {
        PartRebuildResult& part = document->GetModel().GetPart();
        UniqueName& names = document->GetModel().GetUniqueName();
        part.Insert(PartObjectRegistrar::Get().CreateByClassName("PropertyReadBenchBody", names),
                    part.GetCountObject());
        for (std::size_t i = 1; i < count; ++i)
            part.Insert(PartObjectRegistrar::Get().CreateByClassName("PartMacro", names),
                        part.GetCountObject());
        model::rebuild::BuildFrom(part, nullptr);
        body = model::MixDataStore::Of(Top())->GetMixIds()[1];
    }
    IfComponent& Top() const { return document->GetModel().GetTopComponent(); }

    PartObjectRegistrar::Registration registration = PartObjectRegistrar::Get().Register(
        testkit::BodyKind("PropertyReadBenchBody", testkit::BoxAndCylinderBody));
    std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DPart);
    unsigned body = 0;
};

void ReadBodyProperties(benchmark::State& state)
{
    PartOfObjects part(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        PropBody object(&part.Top(), true, part.body, nullptr);
        benchmark::DoNotOptimize(object.GetName());
    }
}
BENCHMARK(ReadBodyProperties)->Arg(100)->Arg(10000);

void ReadBodyMassInertia(benchmark::State& state)
{
    PartOfObjects part(static_cast<std::size_t>(state.range(0)));
    const PartRebuildResult& rebuilt = *part.Top().ReturnPartRebuildResult();
    MipEditor::PartData data;
    data.partObj = MipEditor::PartObject(
        static_cast<IfShellThreadWrapper*>(rebuilt.GetDetailSolid().GetById(part.body)),
        &part.Top(), &part.Top());
    for (auto _ : state) {
        const auto editor = MipEditorFactory::Create(*part.document, nullptr, data);
        benchmark::DoNotOptimize(editor->GetMass());
    }
}
BENCHMARK(ReadBodyMassInertia)->Arg(100)->Arg(10000);

} // namespace
