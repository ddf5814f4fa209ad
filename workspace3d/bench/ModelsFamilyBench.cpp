// Writing a models family of N rows from a part with a body: the time per member must not grow
// with the rows (a family of 100 rows within 1.3 times the time per row of 25 rows).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/Rebuild.h"
#include "testkit/BodyKinds.h"
#include "testkit/SampleBodies.h"
#include "workspace3d/Utilities/ModelsFamilyUtil.h"

namespace {

namespace fs = std::filesystem;
using model::builder::impl::PartObjectRegistrar;

class Family final : public IModelsFamilyTemplate
{
public:
    explicit Family(std::size_t rows)
    {
        PartRebuildResult& part = document->GetModel().GetPart();
        part.Insert(PartObjectRegistrar::Get().CreateByClassName(
                        "ModelsFamilyBenchBody", document->GetModel().GetUniqueName()),
                    part.GetCountObject());
        part.GetEquParVar().Add(L"len", 10);
        model::rebuild::BuildFrom(part, nullptr);
        std::vector<std::vector<SimplePropVal>> cells{{L"name", L"len"}};
        for (std::size_t r = 1; r <= rows; ++r)
            cells.push_back({L"member" + std::to_wstring(r), static_cast<double>(r)});
        table = std::make_shared<IfVariantTable>(std::move(cells));
        fs::create_directories(folder);
    }
    ~Family() override { fs::remove_all(folder); }

    D3Document* GetTemplateDocument() const override { return document.get(); }
    std::shared_ptr<const IfVariantTable> GetVariantTable() const override { return table; }
    std::wstring GetFamilyFolder() const override { return folder.wstring(); }
    RowSet GetSelectedRows() const override { return {}; }
    std::wstring GetMemberFileName(std::uint64_t row, bool) const override
    {
        return table->GetCell(row, 0).GetString() + L".vxp";
    }

    PartObjectRegistrar::Registration registration = PartObjectRegistrar::Get().Register(
        testkit::BodyKind("ModelsFamilyBenchBody", testkit::BoxAndCylinderBody));
    std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DPart);
    std::shared_ptr<const IfVariantTable> table;
    fs::path folder = fs::temp_directory_path() / ("workspace3d_family_bench_" + std::to_string(::getpid()));
};

void GenerateFamily(benchmark::State& state)
{
    const auto rows = static_cast<std::size_t>(state.range(0));
    Family family(rows);
    for (auto _ : state)
        if (GenerateModelsFamily(family) != rows)
            state.SkipWithError("a member was not written");
    state.counters["per row"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(GenerateFamily)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
