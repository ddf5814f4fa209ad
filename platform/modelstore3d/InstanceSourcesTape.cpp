#include "modelstore3d/InstanceSourcesTape.h"

#include <algorithm>
#include <unordered_map>

#include "basekit/Utf8.h"
#include "filemodel/VexlorDocRegistrar.h"
#include "geomix/Reader.h"
#include "geomix/Writer.h"
#include "modelstore3d/D3DocRegistrar.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentFile.h"
#include "modelstore3d/InstanceSource.h"
#include "modelstore3d/PartReadingContext.h"
#include "partmodel3d/InstanceObject.h"
#include "partmodel3d/PartRebuildResult.h"

namespace d3doc::file {
namespace {

namespace fs = std::filesystem;

// The fewest bytes an entry takes: its id, an empty name and an empty path.
constexpr std::size_t minEntrySize = 12;

fs::path Normal(const fs::path& name)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(name, error);
    return (error ? name : absolute).lexically_normal();
}

D3Document* FindOpen(const fs::path& file)
{
    for (VexlorDocument* open : VexlorDocRegistrar::Get().GetDocuments()) {
        auto* document = dynamic_cast<D3Document*>(open);
        if (document && !document->GetFileName().empty() &&
            Normal(ToPath(document->GetFileName())) == file)
            return document;
    }
    return nullptr;
}

// The files being read on this thread, outermost first: a source among them would show itself.
thread_local std::vector<fs::path> reading;

} // namespace

std::vector<PartObject*> Instances(const D3Document& document)
{
    std::vector<PartObject*> found;
    std::vector<const EmbodimentsTree::Node*> pending{&document.GetEmbodiments().GetRoot()};
    while (!pending.empty()) {
        const EmbodimentsTree::Node* node = pending.front();
        pending.erase(pending.begin());
        const auto& instances = node->component->GetPart().GetInstances();
        found.insert(found.end(), instances.begin(), instances.end());
        for (const auto& child : node->children)
            pending.push_back(child.get());
    }
    return found;
}

std::wstring SourceFile(const PartObject& instance)
{
    const model::instance::Source* source = model::instance::GetSource(instance);
    if (!source)
        return {};
    if (source->top)
        if (const D3Document* document = GetDocument(*source->top))
            return document->GetFileName();
    return source->fileName;
}

Binding BindingOf(const PartObject& instance)
{
    const model::instance::Source* source = model::instance::GetSource(instance);
    if (source && source->top && source->local)
        return Binding::local;
    if (!SourceFile(instance).empty())
        return Binding::file;
    return source && source->top ? Binding::unsaved : Binding::none;
}

fs::path ToPath(std::wstring_view name)
{
    const std::string utf8 = strings::ToUtf8(name);
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::wstring FromPath(const fs::path& path)
{
    const std::u8string utf8 = path.u8string();
    return strings::FromUtf8(std::string(utf8.begin(), utf8.end()));
}

Result CheckInstanceSources(const D3Document& document)
{
    for (const PartObject* instance : Instances(document))
        if (BindingOf(*instance) == Binding::unsaved)
            return {Error::notSavable,
                    L"The document cannot be saved: its component \"" +
                        std::wstring(instance->GetFeatureName()) +
                        L"\" shows a document that has not been saved to a file."};
    return {};
}

void WriteInstanceSources(writer& out, const D3Document& document, const fs::path& folder)
{
    const std::vector<PartObject*> instances = Instances(document);
    out.writeCount(instances.size());
    for (const PartObject* instance : instances) {
        fs::path file = ToPath(SourceFile(*instance));
        if (!file.empty())
            file = Normal(file);
        if (!file.empty() && !folder.empty()) {
            const fs::path relative = file.lexically_relative(Normal(folder));
            if (!relative.empty())
                file = relative;
        }
        const model::instance::Source* source = model::instance::GetSource(*instance);
        out << instance->GetObjectId() << std::wstring_view(FromPath(file));
        out.writeCount(source->embodimentPath.Count());
        for (SimpleName id : source->embodimentPath)
            out << id;
    }
}

Result ReadInstanceSources(PartReadingContext& in, const D3Document& document,
                           std::vector<PendingSource>& sources, bool unboundKept)
{
    std::unordered_map<std::uint32_t, bool> unread;
    for (const PartObject* instance : Instances(document))
        unread.emplace(instance->GetObjectId(), true);
    sources.resize(in.readCount(minEntrySize));
    for (PendingSource& source : sources) {
        in >> source.objectId >> source.fileName;
        const std::size_t depth = in.readCount(sizeof(SimpleName));
        for (std::size_t i = 0; i < depth && in.good(); ++i) {
            SimpleName id = 0;
            in >> id;
            source.embodimentPath.Add(id);
        }
        if (!in.good())
            return {Error::truncated, L"its instances' sources end too early"};
        const auto found = unread.find(source.objectId);
        if (found == unread.end() || !found->second ||
            (source.fileName.empty() && !unboundKept))
            return {Error::damaged, L"an instance's source is given twice, for no instance, or "
                                    L"without a file"};
        found->second = false;
    }
    if (std::any_of(unread.begin(), unread.end(), [](const auto& entry) { return entry.second; }))
        return {Error::damaged, L"an instance has no source"};
    return {};
}

std::vector<std::wstring> ResolveInstanceSources(D3Document& document,
                                                 const std::vector<PendingSource>& sources,
                                                 const fs::path& folder)
{
    std::unordered_map<std::uint32_t, PartObject*> byId;
    for (PartObject* instance : Instances(document))
        byId.emplace(instance->GetObjectId(), instance);
    std::vector<std::wstring> missing;
    for (const PendingSource& pending : sources) {
        PartObject* instance = byId.at(pending.objectId);
        fs::path file = ToPath(pending.fileName);
        if (file.is_relative() && !folder.empty())
            file = folder / file;
        file = Normal(file);
        model::instance::Source source{nullptr, nullptr, FromPath(file), pending.embodimentPath};
        std::wstring why;
        if (std::find(reading.begin(), reading.end(), file) != reading.end()) {
            why = L"the file would show itself";
        } else if (D3Document* open = FindOpen(file)) {
            source = ::instance::utils::MakeHeldSource(*open, pending.embodimentPath);
        } else {
            reading.push_back(file);
            Opened opened = Read(FromPath(file));
            reading.pop_back();
            missing.insert(missing.end(), opened.warnings.begin(), opened.warnings.end());
            if (opened.document) {
                D3Document& read = *opened.document.release();
                D3DocRegistrar::Get().Hold(read);
                source = ::instance::utils::MakeHeldSource(read, pending.embodimentPath);
                D3DocRegistrar::Get().Release(read, true);
            } else {
                why = opened.result.text;
            }
        }
        if (!source.top && why.empty())
            why = L"the document has no such embodiment";
        if (!source.top) {
            source.fileName = FromPath(file);
            missing.push_back(L"The source of the component \"" +
                              std::wstring(instance->GetFeatureName()) + L"\" was not found (\"" +
                              FromPath(file) + L"\"): " + why);
        }
        model::instance::SetSource(*instance, std::move(source));
    }
    return missing;
}

} // namespace d3doc::file
