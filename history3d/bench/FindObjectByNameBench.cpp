// Finding an object again by name and type in parts of 1,000 and 8,000 objects, for every object
// type the undo records use: the cost must not grow with the part. The part is a list of folders
// of ten members each; the object looked for (of the type asked) lies in its middle.
#include "history3d/Impl/FindObjectByName.h"

#include "modelctl3d/Feature.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/PartObjectRegistrar.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using model::builder::impl::PartObjectRegistrar;

constexpr unsigned types[] = {0,   53,  95,  96,  104, 212, 213, 246, 196, 197, 198,
                              199, 201, 202, 203, 204, 205, 206, 250, 270, 239, 1};

class Part
{
public:
    Part(int count, unsigned type)
    {
        const std::string typed = "FindBenchType" + std::to_string(type);
        for (const auto& [name, objectType, folder] :
             {std::tuple{std::string("FindBenchMember"), 239u, false},
              std::tuple{std::string("FindBenchFolder"), 239u, true},
              std::tuple{typed, type, false}})
            if (!PartObjectRegistrar::Get().FindClass(name)) {
                auto kind = std::make_shared<model::KindInfo>();
                kind->className = name;
                kind->objectType = objectType;
                kind->baseName = L"Object";
                kind->folder = folder;
                m_kinds.push_back(PartObjectRegistrar::Get().Register(kind));
            }
        std::vector<SPtr<PartObject>> objects;
        std::vector<IfFeature*> features;
        for (int i = 0; i < count; ++i) {
            const bool folder = i % 10 == 0;
            const bool target = i == count / 2;
            objects.push_back(PartObjectRegistrar::Get().CreateByClassName(target ? typed
                                                                           : folder
                                                                               ? "FindBenchFolder"
                                                                               : "FindBenchMember",
                                                                           model.GetUniqueName()));
            features.push_back(objects.back().get());
        }
        controller::RunLocked(controller::feature::Add(model.GetTopComponent(), features, nullptr,
                                                       false, controller::feature::AfterAdd::none));
        for (int i = 0; i < count; i += 10) {
            std::vector<CompTrObject<IfFeature>> members;
            for (int k = i + 1; k < std::min(count, i + 10); ++k)
                members.push_back({objects[k].get(), &model.GetTopComponent()});
            if (!members.empty())
                controller::RunLocked(
                    controller::feature::PlaceInto(model.GetTopComponent(), members,
                                                   {objects[i].get(), &model.GetTopComponent()}));
        }
        target = objects[count / 2];
    }

    model::D3Model model;
    SPtr<PartObject> target;

private:
    std::vector<PartObjectRegistrar::Registration> m_kinds;
};

void FindObjectByName(benchmark::State& state)
{
    const auto type = unsigned(state.range(1));
    Part part(int(state.range(0)), type);
    for (auto _ : state) {
        IfFeature* found =
            undoredo::impl::FindObjectByName(part.target->GetId(), type, &part.model.GetPart());
        if (found != part.target.get())
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(found);
    }
}

const bool registered = [] {
    for (unsigned type : types)
        benchmark::RegisterBenchmark("FindObjectByName", FindObjectByName)
            ->Args({1000, type})
            ->Args({8000, type})
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
