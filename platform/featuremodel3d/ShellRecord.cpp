#include "featuremodel3d/ShellRecord.h"

#include "featuremodel3d/RecordValues.h"

#include <algorithm>
#include <string>

namespace model::shell {
namespace {

std::string SetKey(std::size_t set, const char* field)
{
    return "set" + std::to_string(set) + "." + field;
}

std::int64_t NextId(const std::array<std::vector<ThicknessEntry>, 2>& entries)
{
    std::int64_t id = 0;
    for (const std::vector<ThicknessEntry>& kind : entries)
        for (const ThicknessEntry& entry : kind)
            id = std::max(id, entry.id + 1);
    return id;
}

} // namespace

const std::vector<ThicknessEntry>& Parameters::GetEntries(EntryKind kind) const
{
    return entries[static_cast<std::size_t>(kind)];
}

void Parameters::AddEntry(EntryKind kind, const RefList& faces, double thickness)
{
    RemoveFaces(faces);
    std::vector<ThicknessEntry>& list = entries[static_cast<std::size_t>(kind)];
    if (kind == EntryKind::ownFace) {
        for (const ObjectRef& face : faces)
            list.push_back({{face}, NextId(entries), thickness});
    } else if (!faces.empty()) {
        list.push_back({faces, NextId(entries), thickness});
    }
}

bool Parameters::MoveFacesToEntry(EntryKind kind, const RefList& faces, std::size_t entry)
{
    std::vector<ThicknessEntry>& list = entries[static_cast<std::size_t>(kind)];
    if (entry >= list.size() || (kind == EntryKind::ownFace && faces.size() != 1))
        return false;
    const ThicknessEntry target = list[entry];
    RemoveFaces(faces);
    // Removing faces may have emptied entries before the target: find it again by its id.
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&](const ThicknessEntry& e) { return e.id == target.id; });
    if (at == list.end()) {
        list.push_back({faces, target.id, target.thickness});
        return true;
    }
    if (kind == EntryKind::ownFace)
        at->faces = faces;
    else
        at->faces.insert(at->faces.end(), faces.begin(), faces.end());
    return true;
}

void Parameters::ExcludeFaces(const RefList& faces)
{
    for (const ObjectRef& face : faces)
        for (const ThicknessEntry& set : entries[1])
            if (std::find(set.faces.begin(), set.faces.end(), face) != set.faces.end()) {
                AddEntry(EntryKind::ownFace, {face}, set.thickness);
                break;
            }
}

bool Parameters::SetEntryThickness(EntryKind kind, std::size_t entry, double thickness)
{
    std::vector<ThicknessEntry>& list = entries[static_cast<std::size_t>(kind)];
    if (entry >= list.size())
        return false;
    list[entry].thickness = thickness;
    return true;
}

void Parameters::RemoveFaces(const RefList& faces)
{
    for (std::vector<ThicknessEntry>& list : entries) {
        for (ThicknessEntry& entry : list)
            std::erase_if(entry.faces, [&](const ObjectRef& face) {
                return std::find(faces.begin(), faces.end(), face) != faces.end();
            });
        std::erase_if(list, [](const ThicknessEntry& entry) { return entry.faces.empty(); });
    }
}

bool Parameters::DeleteEntry(EntryKind kind, std::size_t entry)
{
    std::vector<ThicknessEntry>& list = entries[static_cast<std::size_t>(kind)];
    if (entry >= list.size())
        return false;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(entry));
    return true;
}

bool Parameters::DestroyEntry(EntryKind kind, std::size_t entry)
{
    std::vector<ThicknessEntry>& list = entries[static_cast<std::size_t>(kind)];
    if (entry >= list.size())
        return false;
    const ThicknessEntry dissolved = list[entry];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(entry));
    if (kind == EntryKind::thicknessSet)
        AddEntry(EntryKind::ownFace, dissolved.faces, dissolved.thickness);
    return true;
}

bool Parameters::ContainsFace(const ObjectRef& face) const
{
    for (const std::vector<ThicknessEntry>& list : entries)
        for (const ThicknessEntry& entry : list)
            if (std::find(entry.faces.begin(), entry.faces.end(), face) != entry.faces.end())
                return true;
    return false;
}

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    record.Set("objects", parameters.objects);
    record.Set("thinType", parameters.thinType);
    record.Set("thickness1", parameters.thickness1);
    record.Set("thickness2", parameters.thickness2);
    record.Set("ownThicknessOn", parameters.ownThicknessOn);
    RefList ownFaces;
    NumberList ownThickness, ownIds;
    for (const ThicknessEntry& entry : parameters.entries[0]) {
        ownFaces.push_back(entry.faces.front());
        ownThickness.push_back(entry.thickness);
        ownIds.push_back(static_cast<double>(entry.id));
    }
    record.Set("own.faces", ownFaces);
    record.Set("own.thickness", ownThickness);
    record.Set("own.ids", ownIds);
    const std::vector<ThicknessEntry>& sets = parameters.entries[1];
    record.Set("setCount", static_cast<std::int64_t>(sets.size()));
    for (std::size_t i = 0; i < sets.size(); ++i) {
        record.Set(SetKey(i, "faces"), sets[i].faces);
        record.Set(SetKey(i, "thickness"), sets[i].thickness);
        record.Set(SetKey(i, "id"), sets[i].id);
    }
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    operation::RecordValues read(record);
    Parameters parameters;
    parameters.objects = read.Get<RefList>("objects");
    parameters.thinType = read.Get<std::int64_t>("thinType");
    parameters.thickness1 = read.Get<double>("thickness1");
    parameters.thickness2 = read.Get<double>("thickness2");
    parameters.ownThicknessOn = read.Get<bool>("ownThicknessOn");
    const RefList ownFaces = read.Get<RefList>("own.faces");
    const NumberList ownThickness = read.Get<NumberList>("own.thickness");
    const NumberList ownIds = read.Get<NumberList>("own.ids");
    if (ownFaces.size() != ownThickness.size() || ownFaces.size() != ownIds.size())
        return std::nullopt;
    for (std::size_t i = 0; i < ownFaces.size(); ++i) {
        // An id is a whole number; anything else is no record of ours.
        if (!(ownIds[i] >= 0.0 && ownIds[i] <= 9007199254740992.0))
            return std::nullopt;
        parameters.entries[0].push_back(
            {{ownFaces[i]}, static_cast<std::int64_t>(ownIds[i]), ownThickness[i]});
    }
    const std::int64_t setCount = read.Get<std::int64_t>("setCount");
    if (setCount < 0 || setCount > static_cast<std::int64_t>(record.Count()))
        return std::nullopt;
    for (std::int64_t i = 0; i < setCount; ++i) {
        const auto set = static_cast<std::size_t>(i);
        parameters.entries[1].push_back({read.Get<RefList>(SetKey(set, "faces")),
                                         read.Get<std::int64_t>(SetKey(set, "id")),
                                         read.Get<double>(SetKey(set, "thickness"))});
    }
    return read.Complete() ? std::optional(parameters) : std::nullopt;
}

} // namespace model::shell
