#include "modelstore3d/AssemblyExtrasTape.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "geomix/MbMatrix3D.h"
#include "geomix/TapeValues.h"
#include "geomix/Writer.h"
#include "modelstore3d/D3DocRegistrar.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentFile.h"
#include "modelstore3d/EmbodimentTops.h"
#include "modelstore3d/InstanceSource.h"
#include "modelstore3d/PartReadingContext.h"
#include "modelstore3d/PartTape.h"
#include "partmodel3d/Component.h"
#include "partmodel3d/InstanceObject.h"
#include "partmodel3d/ObjectKinds.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/PlacementMatrix.h"

namespace d3doc::file {
namespace {

// The fewest bytes a shift takes: an empty name's two counts and the offset.
constexpr std::size_t minShiftSize = 8 + 3 * 8;
// The fewest bytes a local source takes: its count and a header with an empty content.
constexpr std::size_t minLocalSize = 4 + headerSize + 4;
// An entry of an instance bound to no file: its id and the local source's number.
constexpr std::size_t entrySize = 4 + 4;
// Local sources inside local sources are written and read at most this deep: a deeper file is
// refused rather than read on without end, and so never written.
constexpr int maxNesting = 16;

thread_local int nesting = 0;

void WriteMatrix(writer& out, const MbMatrix3D& matrix)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            out << matrix.El(row, column);
}

MbMatrix3D ReadMatrix(reader& in)
{
    double v[12] = {};
    for (double& value : v)
        in >> value;
    return MbMatrix3D({v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]},
                      {v[9], v[10], v[11]});
}

// The documents the local instances show, each once, in the order of their first instance.
std::vector<const D3Document*> LocalSources(const std::vector<PartObject*>& instances)
{
    std::vector<const D3Document*> locals;
    for (const PartObject* instance : instances)
        if (BindingOf(*instance) == Binding::local) {
            const D3Document* document = GetDocument(*model::instance::GetSource(*instance)->top);
            if (std::find(locals.begin(), locals.end(), document) == locals.end())
                locals.push_back(document);
        }
    return locals;
}

// The local sources read, held here until their instances hold them.
class ReadLocals
{
public:
    ~ReadLocals()
    {
        for (D3Document* document : m_documents)
            D3DocRegistrar::Get().Release(*document, true);
    }
    void Add(std::unique_ptr<D3Document> document)
    {
        D3Document& held = *document.release();
        D3DocRegistrar::Get().Hold(held);
        m_documents.push_back(&held);
    }
    std::size_t Count() const { return m_documents.size(); }
    D3Document& operator[](std::size_t index) const { return *m_documents[index]; }

private:
    std::vector<D3Document*> m_documents;
};

Result Damaged(const wchar_t* what) { return {Error::damaged, what}; }

Result ReadTops(PartReadingContext& in, const D3Document& document)
{
    for (model::Component* top : EmbodimentTops(document)) {
        const MbMatrix3D matrix = ReadMatrix(in);
        DismantleComponentsParameters params;
        params.shifts.resize(in.readCount(minShiftSize));
        for (DismantleComponentsParameters::Shift& shift : params.shifts) {
            in >> shift.instance >> shift.offset.x >> shift.offset.y >> shift.offset.z;
            if (!in.good())
                break;
            const PartObject* object = top->GetPart().FindByName(shift.instance, otype::Unknown);
            if (!object || !model::instance::IsInstance(*object) ||
                !std::isfinite(shift.offset.x) || !std::isfinite(shift.offset.y) ||
                !std::isfinite(shift.offset.z))
                return Damaged(L"its dismantle parameters are malformed");
        }
        if (!in.good())
            return TapeFailure(in);
        if (!model::IsUsablePlacementMatrix(matrix))
            return Damaged(L"a component's placement matrix is not finite and invertible");
        top->SetPlacementMatrix(matrix);
        top->SetDismantleParams(std::move(params));
    }
    return {};
}

Result ReadLocalSources(PartReadingContext& in, const std::filesystem::path& folder,
                        ReadLocals& locals, std::vector<std::wstring>& warnings)
{
    const std::size_t count = in.readCount(minLocalSize);
    for (std::size_t i = 0; i < count && in.good(); ++i) {
        std::vector<std::byte> bytes(in.readCount(1));
        if (!in.readBytes(bytes.data(), bytes.size()))
            break;
        if (nesting >= maxNesting)
            return Damaged(L"its local sources are nested too deep");
        ++nesting;
        Opened read = Deserialise(bytes, {}, formatVersion, folder);
        --nesting;
        if (!read.document)
            return {read.result.error == Error::unknownKind ? Error::unknownKind : Error::damaged,
                    L"a local source of its components cannot be read"};
        warnings.insert(warnings.end(), read.warnings.begin(), read.warnings.end());
        locals.Add(std::move(read.document));
    }
    if (!in.good())
        return TapeFailure(in);
    return {};
}

} // namespace

bool HoldsAssemblyExtras(const D3Document& document)
{
    for (const model::Component* top : EmbodimentTops(document))
        if (!top->GetPlacementMatrix().IsSingle() || !top->GetDismantleParams().shifts.empty())
            return true;
    const std::vector<PartObject*> instances = Instances(document);
    return std::any_of(instances.begin(), instances.end(), [](const PartObject* instance) {
        const Binding binding = BindingOf(*instance);
        return binding == Binding::local || binding == Binding::none;
    });
}

Result WriteAssemblyExtras(writer& out, const std::vector<const model::Component*>& tops,
                           const std::vector<PartObject*>& instances, std::uint32_t version,
                           const std::filesystem::path& folder)
{
    for (const model::Component* top : tops) {
        WriteMatrix(out, top->GetPlacementMatrix());
        const auto& shifts = top->GetDismantleParams().shifts;
        out.writeCount(shifts.size());
        for (const DismantleComponentsParameters::Shift& shift : shifts)
            out << shift.instance << shift.offset.x << shift.offset.y << shift.offset.z;
    }
    const std::vector<const D3Document*> locals = LocalSources(instances);
    if (!locals.empty() && nesting >= maxNesting)
        return {Error::notSavable, L"The document cannot be saved: its local sources are nested "
                                   L"more than " +
                                       std::to_wstring(maxNesting) + L" deep"};
    out.writeCount(locals.size());
    for (const D3Document* local : locals) {
        std::vector<std::byte> bytes;
        ++nesting;
        Result written = Serialise(*local, bytes, version, folder);
        --nesting;
        if (!written)
            return written;
        out.writeCount(bytes.size());
        out.writeBytes(bytes.data(), bytes.size());
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> entries;
    for (const PartObject* instance : instances) {
        const Binding binding = BindingOf(*instance);
        if (binding == Binding::none)
            entries.emplace_back(instance->GetObjectId(), unbound);
        if (binding == Binding::local) {
            const D3Document* shown = GetDocument(*model::instance::GetSource(*instance)->top);
            const auto at = std::find(locals.begin(), locals.end(), shown) - locals.begin();
            entries.emplace_back(instance->GetObjectId(), static_cast<std::uint32_t>(at));
        }
    }
    out.writeCount(entries.size());
    for (const auto& [id, local] : entries)
        out << id << local;
    return {};
}

Result ReadAssemblyExtras(PartReadingContext& in, D3Document& document,
                          std::vector<PendingSource>& sources,
                          const std::filesystem::path& folder, std::vector<std::wstring>& warnings)
{
    if (Result tops = ReadTops(in, document); !tops)
        return tops;
    ReadLocals locals;
    if (Result read = ReadLocalSources(in, folder, locals, warnings); !read)
        return read;

    // The instances the sources' section names no file for, each to be claimed once.
    std::unordered_map<std::uint32_t, const PendingSource*> unnamed;
    for (const PendingSource& source : sources)
        if (source.fileName.empty())
            unnamed.emplace(source.objectId, &source);
    std::unordered_map<std::uint32_t, PartObject*> byId;
    for (PartObject* instance : Instances(document))
        byId.emplace(instance->GetObjectId(), instance);

    const std::size_t count = in.readCount(entrySize);
    for (std::size_t i = 0; i < count && in.good(); ++i) {
        std::uint32_t id = 0, local = 0;
        in >> id >> local;
        if (!in.good())
            break;
        const auto found = unnamed.find(id);
        if (found == unnamed.end() || !found->second ||
            (local != unbound && local >= locals.Count()))
            return Damaged(L"an instance bound to no file is given twice, for no such instance, "
                           L"or with no such local source");
        model::instance::Source source;
        if (local != unbound) {
            source = ::instance::utils::MakeHeldSource(locals[local], found->second->embodimentPath);
            if (!source.top)
                return Damaged(L"a local source has not the embodiment its instance shows");
            source.local = true;
        }
        model::instance::SetSource(*byId.at(id), std::move(source));
        found->second = nullptr;
    }
    if (!in.good())
        return TapeFailure(in);
    if (std::any_of(unnamed.begin(), unnamed.end(),
                    [](const auto& entry) { return entry.second != nullptr; }))
        return Damaged(L"an instance names no source");
    std::erase_if(sources, [](const PendingSource& source) { return source.fileName.empty(); });
    return {};
}

} // namespace d3doc::file
