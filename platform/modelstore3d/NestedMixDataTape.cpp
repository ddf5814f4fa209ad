#include "modelstore3d/NestedMixDataTape.h"

#include <functional>

#include "geomix/TapeBlob.h"
#include "geomix/Writer.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/EmbodimentTops.h"
#include "modelstore3d/MixDataTape.h"
#include "modelstore3d/PartReadingContext.h"
#include "modelstore3d/PartTape.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/mass/MixDataStore.h"

namespace d3doc::file {
namespace {

// The fewest bytes an entry takes: its embodiment, an empty path and an empty run.
constexpr std::size_t minEntrySize = 12;

// Calls visit for every component below the top that keeps anything, with its path.
void ForEachKeeping(
    const IfComponent& top,
    const std::function<void(const ComponentPath&, const model::MixDataStore&)>& visit)
{
    std::function<void(const IfComponent&, const ComponentPath&)> walk =
        [&](const IfComponent& owner, const ComponentPath& ownerPath) {
            for (std::size_t i = 0; i < owner.GetSubComponentCount(); ++i) {
                const IfComponent* sub = owner.GetSubComponent(i);
                if (!sub)
                    continue;
                ComponentPath path = ownerPath;
                path.Add(sub->GetComponentId());
                if (const model::MixDataStore* store = model::MixDataStore::Of(*sub);
                    store && HoldsStoreContent(*store))
                    visit(path, *store);
                walk(*sub, path);
            }
        };
    walk(top, ComponentPath());
}

} // namespace

bool HoldsNestedMixData(const D3Document& document)
{
    bool holds = false;
    for (const model::Component* top : EmbodimentTops(document))
        ForEachKeeping(
            *top, [&holds](const ComponentPath&, const model::MixDataStore&) { holds = true; });
    return holds;
}

void WriteNestedMixData(writer& out, const D3Document& document)
{
    std::vector<PendingNestedStore> entries;
    const std::vector<model::Component*> tops = EmbodimentTops(document);
    for (std::uint32_t i = 0; i < tops.size(); ++i)
        ForEachKeeping(*tops[i], [&](const ComponentPath& path, const model::MixDataStore& store) {
            writer content(out.GetVersionsContainer());
            WriteStoreContent(content, store);
            entries.push_back({i, path, content.Bytes(), {}});
        });
    out.writeCount(entries.size());
    for (const PendingNestedStore& entry : entries) {
        out << entry.embodiment;
        out.writeCount(entry.path.Count());
        for (SimpleName id : entry.path)
            out << id;
        WriteBlob(out, entry.content);
    }
}

Result ReadNestedMixData(PartReadingContext& in, std::vector<PendingNestedStore>& stores)
{
    stores.resize(in.readCount(minEntrySize));
    for (PendingNestedStore& entry : stores) {
        entry.versions = in.GetVersionsContainer();
        in >> entry.embodiment;
        const std::size_t depth = in.readCount(4);
        for (std::size_t i = 0; i < depth && in.good(); ++i) {
            SimpleName id = 0;
            in >> id;
            entry.path.Add(id);
        }
        std::optional<std::vector<std::byte>> content = ReadBlob(in);
        if (!content || !in.good())
            return TapeFailure(in);
        entry.content = std::move(*content);
    }
    return in.good() ? Result{} : TapeFailure(in);
}

Result ApplyNestedMixData(D3Document& document, const std::vector<PendingNestedStore>& stores)
{
    const std::vector<model::Component*> tops = EmbodimentTops(document);
    for (const PendingNestedStore& entry : stores) {
        if (entry.embodiment >= tops.size() || entry.path.Count() == 0)
            return {Error::damaged, L"its assembly components' properties are malformed"};
        IfComponent* component = FindComponentByPath(tops[entry.embodiment], entry.path);
        model::MixDataStore* store = component ? model::MixDataStore::Of(*component) : nullptr;
        if (!store)
            continue;
        PartReadingContext in(entry.content, entry.versions);
        if (!ReadStoreContent(in, *component, *store) || !in.eof())
            return {Error::damaged, L"its assembly components' properties are malformed"};
    }
    return {};
}

} // namespace d3doc::file
