#include "modelstore3d/PartTape.h"

#include "basekit/IRefCounter.h"
#include "geomix/Writer.h"
#include "modelstore3d/PartReadingContext.h"
#include "modelstore3d/PersistentPartObject.h"
#include "partmodel3d/Component.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/SystemObjects.h"
#include "partmodel3d/UniqueName.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace d3doc::file {

namespace {

// The fewest bytes an object takes on tape: its tag, an empty class name and the fixed fields.
constexpr std::size_t minObjectSize = 32;
// The fewest bytes a variable takes: three empty strings and a value.
constexpr std::size_t minVariableSize = 20;

std::uint32_t IdOf(const PartObject* object)
{
    return object ? object->GetObjectId() : 0;
}

Result Malformed(std::wstring detail)
{
    return {Error::damaged, std::move(detail)};
}

// Takes an object the tape answered. A counted object stays with the reader, which holds it
// until it ends; only uncounted ones (the persistent part objects) belong to the caller.
std::unique_ptr<TapeBase> Take(TapeBase* object)
{
    if (object && dynamic_cast<const IRefCounter*>(object))
        return nullptr;
    return std::unique_ptr<TapeBase>(object);
}

Result CheckSystemObjects(const std::vector<SPtr<PartObject>>& objects)
{
    UniqueName scratch;
    const std::vector<SPtr<PartObject>> expected = model::MakeSystemObjects(scratch);
    if (objects.size() < expected.size())
        return Malformed(L"the part lacks its system objects");
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const bool system = i < expected.size();
        if (objects[i]->IsPredefined() != system ||
            (system && objects[i]->GetKind().className != expected[i]->GetKind().className))
            return Malformed(L"the part's system objects are not in their place");
    }
    return {};
}

Result CheckIdsAndOwners(const std::vector<SPtr<PartObject>>& objects, const ModelIds& ids)
{
    std::unordered_map<std::uint32_t, const PartObject*> byId;
    byId.reserve(objects.size());
    for (const auto& object : objects) {
        const std::uint32_t id = object->GetObjectId();
        if (id == 0 || id >= ids.next || ids.used.count(id) ||
            !byId.emplace(id, object.get()).second)
            return Malformed(L"an object id is 0, repeated or not given by the model");
    }
    for (const auto& object : objects) {
        const std::uint32_t owner = object->GetOwnerId();
        if (owner == 0)
            continue;
        const auto found = byId.find(owner);
        if (found == byId.end() || !found->second->GetKind().folder)
            return Malformed(L"an object's owner is not a folder of the part");
    }
    // Walks each owner chain once: meeting a folder of the chain being walked is a cycle.
    enum class Mark : std::uint8_t { unseen, walking, done };
    std::unordered_map<std::uint32_t, Mark> marks;
    std::vector<std::uint32_t> chain;
    for (const auto& object : objects) {
        chain.clear();
        std::uint32_t id = object->GetObjectId();
        while (id != 0 && marks[id] == Mark::unseen) {
            marks[id] = Mark::walking;
            chain.push_back(id);
            id = byId.at(id)->GetOwnerId();
        }
        if (id != 0 && marks[id] == Mark::walking)
            return Malformed(L"folders of the part own each other");
        for (std::uint32_t walked : chain)
            marks[walked] = Mark::done;
    }
    return {};
}

const PartObject* FindListed(const std::vector<SPtr<PartObject>>& objects, std::uint32_t id)
{
    for (const auto& object : objects)
        if (object->GetObjectId() == id)
            return object.get();
    return nullptr;
}

} // namespace

void WritePart(writer& out, const model::Component& component)
{
    const PartRebuildResult& part = component.GetPart();
    out << std::wstring_view(component.GetComponentKey());
    out.writeCount(part.GetCountObject());
    for (const SPtr<PartObject>& object : part.GetObjects()) {
        const PersistentPartObject persistent(object);
        out.writeObjectPointer(&persistent);
    }
    out << IdOf(part.GetRollBackObject()) << IdOf(part.GetCurrentCS());
    const auto& variables = part.GetEquParVar().GetVariables();
    out.writeCount(variables.size());
    for (const EquParVar::Variable& variable : variables)
        out << std::wstring_view(variable.name) << std::wstring_view(variable.expression)
            << variable.value << std::wstring_view(variable.comment);
}

Result TapeFailure(const PartReadingContext& in)
{
    if (!in.GetMissingKind().empty())
        return {Error::unknownKind,
                L"it holds objects of the kind \"" +
                    std::wstring(in.GetMissingKind().begin(), in.GetMissingKind().end()) +
                    L"\", which no loaded library provides"};
    if (in.state() & io::eof)
        return {Error::truncated, L"its content ends too early"};
    return Malformed(L"its content is malformed");
}

Result ReadPart(PartReadingContext& in, model::Component& component, ModelIds& ids)
{
    std::wstring key;
    in >> key;
    if (!in.good())
        return TapeFailure(in);
    if (!model::IsComponentKey(key) || ids.keys.count(key))
        return Malformed(L"a component's key is malformed or repeated");
    std::vector<SPtr<PartObject>> objects(in.readCount(minObjectSize));
    for (SPtr<PartObject>& object : objects) {
        const std::unique_ptr<TapeBase> read = Take(in.readObjectPointer());
        const auto* persistent = dynamic_cast<const PersistentPartObject*>(read.get());
        if (!in.good())
            return TapeFailure(in);
        if (!persistent)
            return Malformed(L"the part lists something that is not a part object");
        object = persistent->GetObject();
    }
    std::uint32_t rollBackId = 0, csId = 0;
    in >> rollBackId >> csId;
    EquParVar variables;
    const std::size_t variableCount = in.readCount(minVariableSize);
    for (std::size_t i = 0; i < variableCount && in.good(); ++i) {
        std::wstring name, expression, comment;
        double value = 0;
        in >> name >> expression >> value >> comment;
        if (in.good() && variables.Add(name, value, comment) != EquParVar::Error::none)
            return Malformed(L"a variable's name is not good or is repeated");
        if (!expression.empty())
            variables.SetExpression(name, expression);
    }
    if (!in.good())
        return TapeFailure(in);

    if (Result checked = CheckSystemObjects(objects); !checked)
        return checked;
    if (Result checked = CheckIdsAndOwners(objects, ids); !checked)
        return checked;
    const PartObject* rollBack = FindListed(objects, rollBackId);
    const PartObject* currentCS = FindListed(objects, csId);
    if ((rollBackId != 0 && !rollBack) ||
        (csId != 0 && (!currentCS || !currentCS->GetKind().coordinateSystem)))
        return Malformed(L"the roll-back object or the current coordinate system is not listed");

    PartRebuildResult& part = component.GetPart();
    for (SPtr<PartObject>& object : objects) {
        ids.used.insert(object->GetObjectId());
        part.GetUniqueName().NoteUserName(object->GetFeatureName());
        part.Insert(std::move(object), part.GetCountObject());
    }
    part.SetRollBackObject(part.FindById(rollBackId));
    part.SetCurrentCS(part.FindById(csId));
    part.GetEquParVar() = std::move(variables);
    part.GetEquParVar().Recalculate();
    component.SetComponentKey(key);
    ids.keys.insert(std::move(key));
    return {};
}

} // namespace d3doc::file
