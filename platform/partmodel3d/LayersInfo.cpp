#include "partmodel3d/LayersInfo.h"

#include <algorithm>

#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfComponent.h"

namespace {

void Erase(std::vector<unsigned>& ids, unsigned id)
{
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

void Rename(std::vector<unsigned>& ids, unsigned id, unsigned newId)
{
    std::replace(ids.begin(), ids.end(), id, newId);
}

} // namespace

void MdLayersGroup::AddLayer(unsigned layer)
{
    if (std::find(layers.begin(), layers.end(), layer) == layers.end())
        layers.push_back(layer);
}

void MdLayersGroup::RemoveLayer(unsigned layer)
{
    Erase(layers, layer);
}

MdLayersManager MdLayersManager::WithDefaultLayer()
{
    MdLayersManager info;
    info.SetCurrent(info.CreateLayer());
    return info;
}

MdLayer3D* MdLayersManager::GetLayer(unsigned id)
{
    auto it = m_layers.find(id);
    return it == m_layers.end() ? nullptr : &it->second;
}

const MdLayer3D* MdLayersManager::GetLayer(unsigned id) const
{
    auto it = m_layers.find(id);
    return it == m_layers.end() ? nullptr : &it->second;
}

unsigned MdLayersManager::FreeLayerId() const
{
    unsigned id = 0;
    for (const auto& [taken, layer] : m_layers) {
        if (taken != id)
            break;
        ++id;
    }
    return id;
}

unsigned MdLayersManager::CreateLayer()
{
    const unsigned id = FreeLayerId();
    m_layers.emplace(id, MdLayer3D(id));
    return id;
}

std::vector<unsigned> MdLayersManager::CreateLayers(unsigned count)
{
    std::vector<unsigned> ids;
    for (unsigned i = 0; i < count; ++i)
        ids.push_back(CreateLayer());
    return ids;
}

unsigned MdLayersManager::AddNamedLayer(const std::wstring& name)
{
    const unsigned id = CreateLayer();
    m_layers.at(id).SetName(name);
    return id;
}

void MdLayersManager::AddLayer(const MdLayer3D& layer)
{
    if (layer.GetId() == noLayer)
        return;
    const bool current = layer.IsFlag(MdLayer3D::current);
    m_layers.insert_or_assign(layer.GetId(), layer).first->second.SetFlag(MdLayer3D::current,
                                                                           false);
    if (current || m_current == layer.GetId())
        MarkCurrent(layer.GetId());
}

bool MdLayersManager::DeleteLayer(unsigned id)
{
    if (m_layers.erase(id) == 0)
        return false;
    for (auto& [gid, group] : m_groups)
        group.RemoveLayer(id);
    for (auto& [fid, filter] : m_filters)
        Erase(filter.layers, id);
    if (m_current == id)
        MarkCurrent(m_layers.empty() ? noLayer : m_layers.begin()->first);
    return true;
}

bool MdLayersManager::ChangeLayerId(unsigned id, unsigned newId)
{
    auto it = m_layers.find(id);
    if (it == m_layers.end() || newId == noLayer || (newId != id && IsExist(newId)))
        return false;
    if (newId == id)
        return true;
    MdLayer3D layer = it->second;
    m_layers.erase(it);
    layer.m_id = newId;
    m_layers.emplace(newId, layer);
    for (auto& [gid, group] : m_groups)
        Rename(group.layers, id, newId);
    for (auto& [fid, filter] : m_filters)
        Rename(filter.layers, id, newId);
    if (m_current == id)
        m_current = newId;
    return true;
}

std::optional<MdLayerParameters> MdLayersManager::GetParameters(unsigned id) const
{
    const MdLayer3D* layer = GetLayer(id);
    if (!layer)
        return std::nullopt;
    return MdLayerParameters{id, layer->GetName()};
}

bool MdLayersManager::SetParameters(const MdLayerParameters& parameters)
{
    MdLayer3D* layer = GetLayer(parameters.id);
    if (!layer)
        return false;
    layer->SetName(parameters.name);
    return true;
}

bool MdLayersManager::SetCurrent(unsigned id)
{
    if (!IsExist(id))
        return false;
    MarkCurrent(id);
    return true;
}

void MdLayersManager::MarkCurrent(unsigned id)
{
    if (MdLayer3D* old = GetLayer(m_current))
        old->SetFlag(MdLayer3D::current, false);
    m_current = id;
    if (MdLayer3D* layer = GetLayer(id))
        layer->SetFlag(MdLayer3D::current, true);
}

unsigned MdLayersManager::CreateGroup(unsigned parent)
{
    const unsigned id = m_nextGroup++;
    MdLayersGroup group;
    group.id = id;
    group.parent = m_groups.count(parent) ? parent : MdLayersGroup::noGroup;
    m_groups.emplace(id, std::move(group));
    return id;
}

MdLayersGroup* MdLayersManager::FindGroup(unsigned id)
{
    auto it = m_groups.find(id);
    return it == m_groups.end() ? nullptr : &it->second;
}

bool MdLayersManager::DeleteGroup(unsigned id)
{
    if (m_groups.erase(id) == 0)
        return false;
    std::vector<unsigned> nested;
    for (const auto& [gid, group] : m_groups)
        if (group.parent == id)
            nested.push_back(gid);
    for (unsigned gid : nested)
        DeleteGroup(gid);
    return true;
}

unsigned MdLayersManager::CreateFilter(const std::wstring& name, std::vector<unsigned> layers)
{
    const unsigned id = m_nextFilter++;
    m_filters.emplace(id, MdLayersFilter{id, name, std::move(layers)});
    return id;
}

MdLayersFilter* MdLayersManager::FindFilter(unsigned id)
{
    auto it = m_filters.find(id);
    return it == m_filters.end() ? nullptr : &it->second;
}

bool MdLayersManager::DeleteFilter(unsigned id)
{
    return m_filters.erase(id) != 0;
}

std::wstring MakeDefaultLayerName(unsigned id)
{
    return L"Layer " + std::to_wstring(id);
}

const IfLayersInfo* GetLayersInfo(const IfComponent& component)
{
    model::D3Model* model = component.GetModel();
    return model ? &model->GetLayersInfo() : nullptr;
}
