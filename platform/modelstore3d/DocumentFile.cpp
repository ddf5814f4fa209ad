#include "modelstore3d/DocumentFile.h"

#include <algorithm>
#include <array>

#include "geomix/TapeValues.h"
#include "geomix/Writer.h"
#include "modelstore3d/AssemblyExtrasTape.h"
#include "modelstore3d/Crc32.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocInfoTape.h"
#include "modelstore3d/DocumentExtrasTape.h"
#include "modelstore3d/EmbodimentTops.h"
#include "modelstore3d/EmbodimentsTape.h"
#include "modelstore3d/InstanceSourcesTape.h"
#include "modelstore3d/MixDataTape.h"
#include "modelstore3d/NestedMixDataTape.h"
#include "modelstore3d/PartReadingContext.h"
#include "modelstore3d/PartTape.h"
#include "modelstore3d/TechnicalDemandTape.h"
#include "modelstore3d/VariableTolerancesTape.h"
#include "partmodel3d/Rebuild.h"

namespace d3doc::file {

namespace {

constexpr std::array<std::uint8_t, 8> magic = {0x89, 'V', 'X', '3', 'D', 0x0D, 0x0A, 0x1A};
constexpr std::size_t versionOffset = magic.size();
constexpr std::size_t lengthOffset = versionOffset + 4;
static_assert(headerSize == lengthOffset + 8);
constexpr std::size_t trailerSize = 4;
// The first format with the mass-inertia section.
constexpr std::uint32_t mixDataSince = 4;
constexpr std::uint32_t instanceSourcesSince = 5;
// The fewest bytes a counter of user-visible names takes: an empty base and its number.
constexpr std::size_t minCounterSize = 8;

void Append(std::vector<std::byte>& bytes, std::uint64_t value, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
}

std::uint64_t Take(std::span<const std::byte> bytes, std::size_t offset, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint64_t>(bytes[offset + i]) << (8 * i);
    return value;
}

Result Refusal(Error error, std::wstring_view name, std::wstring_view detail)
{
    std::wstring text = L"The document ";
    if (!name.empty())
        text += L"\"" + std::wstring(name) + L"\" ";
    text += L"cannot be opened: ";
    text += detail;
    return {error, std::move(text)};
}

Opened Failure(Error error, std::wstring_view name, std::wstring_view detail)
{
    return {nullptr, Refusal(error, name, detail)};
}

// What is written of a document: everything as it is, or a copy of it as another type, with
// one embodiment as its main part and no other.
struct ContentView
{
    SysDocumentType type;
    const model::Component* main;
    bool embodiments;
};

ContentView WholeDocument(const D3Document& document)
{
    return {document.GetDocumentType(), &document.GetModel().GetTopComponent(), true};
}

// The top components whose parts the view writes.
std::vector<const model::Component*> ViewTops(const D3Document& document, const ContentView& view)
{
    if (!view.embodiments)
        return {view.main};
    const std::vector<model::Component*> tops = EmbodimentTops(document);
    return {tops.begin(), tops.end()};
}

Result WriteContent(writer& out, const D3Document& document, std::uint32_t version,
                    const ContentView& view, const std::filesystem::path& folder)
{
    out << out.GetVersionsContainer() << static_cast<std::uint32_t>(view.type);
    const UniqueName& names = document.GetModel().GetUniqueName();
    out << names.PeekNextObjectId();
    out.writeCount(names.GetCounters().size());
    for (const auto& [base, last] : names.GetCounters())
        out << std::wstring_view(base) << last;
    WritePart(out, *view.main);
    if (view.embodiments) {
        WriteEmbodiments(out, document);
    } else {
        // A tree with the main embodiment only, and that one current.
        out << EmbodimentsTree::firstId;
        out.writeCount(0);
        out << 0u;
    }
    if (version >= mixDataSince) {
        if (view.embodiments)
            WriteMixData(out, document);
        else
            WriteMixDataOf(out, *view.main);
    }
    WriteTechnicalDemand(out, document);
    // A copy of one embodiment is refused while its part holds instances: it has none to list.
    if (version >= instanceSourcesSince) {
        if (view.embodiments)
            WriteInstanceSources(out, document, folder);
        else
            out.writeCount(0);
    }
    if (version >= extrasFormatVersion) {
        if (view.embodiments)
            WriteDocumentExtras(out, document);
        else
            WriteOneEmbodimentExtras(out, document);
    }
    // A copy of one embodiment has no assembly components (it is refused while it has).
    if (version >= nestedMixDataSince) {
        if (view.embodiments)
            WriteNestedMixData(out, document);
        else
            out.writeCount(0);
    }
    if (version >= variableTolerancesSince)
        WriteVariableTolerances(out, ViewTops(document, view));
    if (version >= docInfoFormatVersion)
        WriteDocInfo(out, *document.GetDocInfo());
    // A copy of one embodiment lists no instances (it is refused while it has).
    if (version >= assemblyExtrasSince)
        return WriteAssemblyExtras(out, ViewTops(document, view),
                                   view.embodiments ? Instances(document)
                                                    : std::vector<PartObject*>{},
                                   version, folder);
    return {};
}

void RebuildAll(const EmbodimentsTree& tree)
{
    std::vector<const EmbodimentsTree::Node*> pending{&tree.GetRoot()};
    while (!pending.empty()) {
        const EmbodimentsTree::Node* node = pending.back();
        pending.pop_back();
        model::rebuild::BuildFrom(node->component->GetPart(), nullptr);
        for (const auto& child : node->children)
            pending.push_back(child.get());
    }
}

// Whether an embodiment lists assembly instances, which formats before instanceSourcesSince
// cannot keep.
bool HasInstances(const EmbodimentsTree& tree)
{
    std::vector<const EmbodimentsTree::Node*> pending{&tree.GetRoot()};
    while (!pending.empty()) {
        const EmbodimentsTree::Node* node = pending.back();
        pending.pop_back();
        if (node->component->GetSubComponentCount() != 0)
            return true;
        for (const auto& child : node->children)
            pending.push_back(child.get());
    }
    return false;
}

// What the format cannot keep of the document (of its main part alone when not whole).
std::vector<Unkept> CannotKeep(const D3Document& document, std::uint32_t version, bool whole)
{
    std::vector<Unkept> unkept;
    if (version < mixDataSince && HoldsMixData(document))
        unkept.push_back(Unkept::mixData);
    if (whole && version < extrasFormatVersion && HoldsDocumentExtras(document))
        unkept.push_back(Unkept::extras);
    if (version < docInfoFormatVersion && HoldsDocInfo(*document.GetDocInfo()))
        unkept.push_back(Unkept::docInfo);
    if (whole && version < nestedMixDataSince && HoldsNestedMixData(document))
        unkept.push_back(Unkept::nestedMixData);
    if (whole && version < instanceSourcesSince && HasInstances(document.GetEmbodiments()))
        unkept.push_back(Unkept::instances);
    if (whole && version < assemblyExtrasSince && HoldsAssemblyExtras(document))
        unkept.push_back(Unkept::assemblyExtras);
    return unkept;
}

std::wstring WhatIsUnkept(Unkept unkept)
{
    switch (unkept) {
    case Unkept::mixData:
        return L"its mass-inertia data (material, density, mass or units)";
    case Unkept::extras:
        return L"its embodiments' states, geometry collections or user data";
    case Unkept::docInfo:
        return L"its component sets or their passwords";
    case Unkept::nestedMixData:
        return L"the properties its assembly components were given";
    case Unkept::instances:
        return L"its assembly components";
    case Unkept::assemblyExtras:
        return L"its components' placements, its dismantle parameters, or its components made "
               L"local or unbound";
    }
    return {};
}

Result SerialiseView(const D3Document& document, std::vector<std::byte>& bytes,
                     std::uint32_t version, const ContentView& view,
                     const std::filesystem::path& folder)
{
    bytes.clear();
    if (version < oldestFormatVersion || version > formatVersion)
        return {Error::notSavable, L"The document cannot be saved in format " +
                                       std::to_wstring(version) + L": formats " +
                                       std::to_wstring(oldestFormatVersion) + L" to " +
                                       std::to_wstring(formatVersion) + L" can be written."};
    if (const std::vector<Unkept> unkept = CannotKeep(document, version, view.embodiments);
        !unkept.empty() && unkept.front() != Unkept::instances)
        return {Error::notSavable, L"The document cannot be saved in format " +
                                       std::to_wstring(version) + L": that format cannot keep " +
                                       WhatIsUnkept(unkept.front()) + L"."};
    if (version < variableTolerancesSince && HoldsVariableTolerances(ViewTops(document, view)))
        return {Error::notSavable, L"The document cannot be saved in format " +
                                       std::to_wstring(version) +
                                       L": that format cannot keep its variables' tolerances."};
    if (!view.embodiments && view.main->GetSubComponentCount() != 0)
        return {Error::notSavable, L"The embodiment cannot be copied: its assembly components "
                                   L"cannot be carried to another document yet."};
    if (const std::vector<Unkept> unkept = CannotKeep(document, version, view.embodiments);
        !unkept.empty())
        return {Error::notSavable, L"The document cannot be saved in format " +
                                       std::to_wstring(version) + L": that format cannot keep " +
                                       WhatIsUnkept(unkept.front()) + L"."};
    if (Result sources = CheckInstanceSources(document); !sources)
        return sources;
    writer content;
    if (Result written = WriteContent(content, document, version, view, folder); !written)
        return written;
    if (!content.good())
        return {Error::cannotWrite, L"The document cannot be saved: its content cannot be "
                                    L"written."};

    bytes.reserve(headerSize + content.Bytes().size() + trailerSize);
    for (std::uint8_t b : magic)
        bytes.push_back(static_cast<std::byte>(b));
    Append(bytes, version, 4);
    Append(bytes, content.Bytes().size(), 8);
    bytes.insert(bytes.end(), content.Bytes().begin(), content.Bytes().end());
    Append(bytes, Crc32(bytes), trailerSize);
    return {};
}

} // namespace

std::vector<Unkept> WhatFormatCannotKeep(const D3Document& document, std::uint32_t version)
{
    return CannotKeep(document, version, true);
}

Result Serialise(const D3Document& document, std::vector<std::byte>& bytes, std::uint32_t version,
                 const std::filesystem::path& folder)
{
    return SerialiseView(document, bytes, version, WholeDocument(document), folder);
}

Opened Copy(const D3Document& document, SysDocumentType type, const MbPath* embodiment)
{
    ContentView view = WholeDocument(document);
    view.type = type;
    if (embodiment) {
        const EmbodimentsTree::Node* node = document.GetEmbodiments().Find(*embodiment);
        if (!node)
            return {nullptr, {Error::notSavable, L"The document has no such embodiment."}};
        view.main = node->component.get();
        view.embodiments = false;
    }
    std::vector<std::byte> bytes;
    if (Result written = SerialiseView(document, bytes, formatVersion, view, {}); !written)
        return {nullptr, std::move(written)};
    return Deserialise(bytes, document.GetFileName());
}

Result CheckHeader(std::span<const std::byte> head, std::uint64_t size, std::wstring_view name)
{
    const std::size_t present = std::min(head.size(), magic.size());
    if (!std::equal(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(present),
                    magic.begin(),
                    [](std::byte b, std::uint8_t m) { return static_cast<std::uint8_t>(b) == m; }))
        return Refusal(Error::notDocument, name, L"it is not a document file.");
    if (size < headerSize + trailerSize || head.size() < headerSize)
        return Refusal(Error::truncated, name, L"the file ends too early.");

    const std::uint64_t length = Take(head, lengthOffset, 8);
    const std::uint64_t available = size - headerSize - trailerSize;
    if (length > available)
        return Refusal(Error::truncated, name, L"the file ends too early.");
    if (length < available)
        return Refusal(Error::damaged, name, L"the file is longer than its content.");
    return {};
}

Opened Deserialise(std::span<const std::byte> bytes, std::wstring_view name,
                   std::uint32_t readerVersion, const std::filesystem::path& folder)
{
    if (Result header =
            CheckHeader(bytes.first(std::min(bytes.size(), headerSize)), bytes.size(), name);
        !header)
        return {nullptr, std::move(header)};

    const std::uint64_t version = Take(bytes, versionOffset, 4);
    const std::size_t checked = bytes.size() - trailerSize;
    if (Crc32(bytes.first(checked)) != Take(bytes, checked, trailerSize))
        return Failure(Error::damaged, name, L"its content does not match its checksum.");
    if (version < oldestFormatVersion || version > readerVersion)
        return Failure(version > readerVersion ? Error::newerFormat : Error::damaged, name,
                       L"it is written in format " + std::to_wstring(version) +
                           L", and this version reads formats " +
                           std::to_wstring(oldestFormatVersion) + L" to " +
                           std::to_wstring(readerVersion) + L".");

    PartReadingContext in(std::vector<std::byte>(
        bytes.begin() + headerSize, bytes.begin() + static_cast<std::ptrdiff_t>(checked)));
    VersionContainer versions;
    in >> versions;
    if (in.good() && IsVersion16bit(versions.GetMathVersion()))
        in.setState(io::version);
    in.SetVersionsContainer(versions);
    std::uint32_t type = 0, nextId = 0;
    in >> type >> nextId;
    std::vector<std::pair<std::wstring, std::uint32_t>> counters(in.readCount(minCounterSize));
    for (auto& [base, last] : counters)
        in >> base >> last;
    if (!in.good()) {
        const Result failure = TapeFailure(in);
        return Failure(failure.error, name, failure.text + L".");
    }

    std::unique_ptr<D3Document> document =
        D3Document::CreateEmpty(static_cast<SysDocumentType>(type));
    if (!document || nextId == 0)
        return Failure(Error::damaged, name, L"its document type or naming state is malformed.");
    ModelIds ids{nextId, {}, {}};
    Result read = ReadPart(in, document->GetModel().GetTopComponent(), ids);
    if (read)
        read = ReadEmbodiments(in, *document, ids);
    if (read && version >= mixDataSince)
        read = ReadMixData(in, *document);
    if (read)
        read = ReadTechnicalDemand(in, *document);
    std::vector<PendingSource> sources;
    if (read && version >= instanceSourcesSince)
        read = ReadInstanceSources(in, *document, sources, version >= assemblyExtrasSince);
    if (read && version >= extrasFormatVersion)
        read = ReadDocumentExtras(in, *document);
    std::vector<PendingNestedStore> nested;
    if (read && version >= nestedMixDataSince)
        read = ReadNestedMixData(in, nested);
    if (read && version >= variableTolerancesSince)
        read = ReadVariableTolerances(in, *document);
    if (read && version >= docInfoFormatVersion)
        read = ReadDocInfo(in, *document->GetDocInfo());
    std::vector<std::wstring> warnings;
    if (read && version >= assemblyExtrasSince)
        read = ReadAssemblyExtras(in, *document, sources, folder, warnings);
    if (!read)
        return Failure(read.error, name, read.text + L".");
    if (!in.eof())
        return Failure(Error::damaged, name, L"its content goes on after the document.");

    UniqueName& names = document->GetModel().GetUniqueName();
    names.NoteUsedId(nextId - 1);
    for (const auto& [base, last] : counters)
        names.NoteUserName(base + L":" + std::to_wstring(last));
    std::vector<std::wstring> resolved = ResolveInstanceSources(*document, sources, folder);
    warnings.insert(warnings.end(), resolved.begin(), resolved.end());
    RebuildAll(document->GetEmbodiments());
    if (Result given = ApplyNestedMixData(*document, nested); !given)
        return Failure(given.error, name, given.text + L".");
    document->SetChanged(false);
    return {std::move(document), {}, std::move(warnings)};
}

} // namespace d3doc::file
