#pragma once
// The layers of a document: numbered layer records with their names, states and colours, the
// groups that gather layers (nesting under a parent group or at top level), the filters that
// name a set of layers, and the current layer. The model keeps one per document (D3Model); a
// caller edits a copy and hands it back through controller::layers::UpdateLayersInfo, so the
// change is notified (and can be undone) as one.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class IfComponent;

// One layer record.
class MdLayer3D
{
public:
    static constexpr unsigned hidden = 0x2;
    static constexpr unsigned background = 0x4;
    static constexpr unsigned current = 0x8;

    explicit MdLayer3D(unsigned id = 0) : m_id(id) {}

    unsigned GetId() const { return m_id; }
    const std::wstring& GetName() const { return m_name; }
    void SetName(const std::wstring& name) { m_name = name; }
    unsigned GetFlags() const { return m_flags; }
    bool IsFlag(unsigned flag) const { return (m_flags & flag) != 0; }
    void SetFlag(unsigned flag, bool on) { m_flags = on ? (m_flags | flag) : (m_flags & ~flag); }
    bool IsEditable() const { return m_editable; }
    void SetEditable(bool on) { m_editable = on; }
    bool IsProjected() const { return m_projected; }
    void SetProjected(bool on) { m_projected = on; }
    // A fixed layer can be neither renumbered nor deleted outside a group.
    bool IsFixed() const { return m_fixed; }
    void SetFixed(bool on) { m_fixed = on; }
    std::uint32_t GetColor() const { return m_color; }
    void SetColor(std::uint32_t color) { m_color = color; }

    bool operator==(const MdLayer3D&) const = default;

private:
    friend class MdLayersManager;
    unsigned m_id;
    std::wstring m_name;
    unsigned m_flags = 0;
    bool m_editable = true;
    bool m_projected = true;
    bool m_fixed = false;
    std::uint32_t m_color = 0;
};

// A group of layers; its parent is noGroup at top level.
struct MdLayersGroup
{
    static constexpr unsigned noGroup = 0xFFFFFFFF;
    unsigned id = 0;
    unsigned parent = noGroup;
    std::vector<unsigned> layers;

    void AddLayer(unsigned layer);
    void RemoveLayer(unsigned layer);
    bool operator==(const MdLayersGroup&) const = default;
};

// A filter: a named set of layers.
struct MdLayersFilter
{
    unsigned id = 0;
    std::wstring name;
    std::vector<unsigned> layers;
    bool operator==(const MdLayersFilter&) const = default;
};

// The name of one layer as read and written through the layers information.
struct MdLayerParameters
{
    unsigned id = 0;
    std::wstring name;
};

class MdLayersManager
{
public:
    static constexpr unsigned noLayer = 0xFFFFFFFF;

    // The layers of a new document: layer 0, current, on which new objects lie.
    static MdLayersManager WithDefaultLayer();

    const std::map<unsigned, MdLayer3D>& GetLayers() const { return m_layers; }
    MdLayer3D* GetLayer(unsigned id);
    const MdLayer3D* GetLayer(unsigned id) const;
    bool IsExist(unsigned id) const { return m_layers.count(id) != 0; }

    // The lowest id no layer has.
    unsigned FreeLayerId() const;
    // A new layer under the lowest free id; answers the id.
    unsigned CreateLayer();
    std::vector<unsigned> CreateLayers(unsigned count);
    unsigned AddNamedLayer(const std::wstring& name);
    // Adds a copy of the record, replacing a layer of the same id. A current copy becomes the
    // current layer.
    void AddLayer(const MdLayer3D& layer);
    // Removes the layer from the records, its groups and filters; when it was current, the
    // layer with the lowest remaining id becomes current. False when there was no such layer.
    bool DeleteLayer(unsigned id);
    // Gives the layer a free id, in its groups and filters too; false when `id` has no layer or
    // `newId` is taken.
    bool ChangeLayerId(unsigned id, unsigned newId);

    std::optional<MdLayerParameters> GetParameters(unsigned id) const;
    bool SetParameters(const MdLayerParameters& parameters);

    unsigned GetCurrent() const { return m_current; }
    bool IsCurrent(unsigned id) const { return id != noLayer && m_current == id; }
    // False when there is no such layer.
    bool SetCurrent(unsigned id);

    const std::map<unsigned, MdLayersGroup>& GetGroups() const { return m_groups; }
    // A new group under `parent` (noGroup or an unknown group: at top level); answers its id.
    unsigned CreateGroup(unsigned parent = MdLayersGroup::noGroup);
    MdLayersGroup* FindGroup(unsigned id);
    // Removes the group and the groups nested in it; their layers stay.
    bool DeleteGroup(unsigned id);

    const std::map<unsigned, MdLayersFilter>& GetFilters() const { return m_filters; }
    unsigned CreateFilter(const std::wstring& name, std::vector<unsigned> layers);
    MdLayersFilter* FindFilter(unsigned id);
    bool DeleteFilter(unsigned id);

    bool operator==(const MdLayersManager&) const = default;

private:
    void MarkCurrent(unsigned id);

    std::map<unsigned, MdLayer3D> m_layers;
    std::map<unsigned, MdLayersGroup> m_groups;
    std::map<unsigned, MdLayersFilter> m_filters;
    unsigned m_current = noLayer;
    unsigned m_nextGroup = 1;
    unsigned m_nextFilter = 1;
};

using IfLayersInfo = MdLayersManager;

// The default name of a new layer.
std::wstring MakeDefaultLayerName(unsigned id);

// The layers information of the component's document (the model's), null for a component
// without a model.
const IfLayersInfo* GetLayersInfo(const IfComponent& component);
