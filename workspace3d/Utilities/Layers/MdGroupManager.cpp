#include "workspace3d/Utilities/Layers/MdGroupManager.h"

#include "modelctl3d/Layers.h"
#include "modelctl3d/LayersInfo.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/IfLayered.h"
#include "partmodel3d/LayersObjects.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3SelectionManager.h"

namespace {

// Walks a snapshot of the layer records taken when reset.
class ConstLayerIter final : public MdGroupManager::ConstIterator<MdLayer3D>
{
public:
    explicit ConstLayerIter(const IfLayersInfo* info) : m_info(info) { Reset(); }
    void Reset() override
    {
        m_layers.clear();
        if (m_info)
            for (const auto& [id, layer] : m_info->GetLayers())
                m_layers.push_back(layer);
        m_position = 0;
    }
    const MdLayer3D* Next() override
    {
        return m_position < m_layers.size() ? &m_layers[m_position++] : nullptr;
    }

private:
    const IfLayersInfo* m_info;
    std::vector<MdLayer3D> m_layers;
    std::size_t m_position = 0;
};

class ConstObjIter final : public MdGroupManager::ConstIterator<CompTrObject<IfSomething>>
{
public:
    ConstObjIter(IfComponent* top, unsigned id) : m_top(top), m_id(id) { Reset(); }
    void Reset() override
    {
        m_objects = m_top ? GetLayersObjects(*m_top, {m_id}) : decltype(m_objects){};
        m_position = 0;
    }
    const CompTrObject<IfSomething>* Next() override
    {
        return m_position < m_objects.size() ? &m_objects[m_position++] : nullptr;
    }

private:
    IfComponent* m_top;
    unsigned m_id;
    std::vector<CompTrObject<IfSomething>> m_objects;
    std::size_t m_position = 0;
};

} // namespace

IfComponent* MdGroupManagerImp::Top() const
{
    D3Document* document = m_editor.GetD3EditDocument();
    return document ? &document->GetModel().GetTopComponent() : nullptr;
}

const IfLayersInfo* MdGroupManagerImp::Layers() const
{
    IfComponent* top = Top();
    return top ? GetLayersInfo(*top) : nullptr;
}

bool MdGroupManagerImp::Commit(const IfLayersInfo& info)
{
    IfComponent* top = Top();
    if (!top || controller::RunLocked(controller::layers::UpdateLayersInfo(info, *top, true)) != 1)
        return false;
    m_editor.SetChanged(true, false);
    return true;
}

unsigned MdGroupManagerImp::GetFreeLayerId() const
{
    const IfLayersInfo* info = Layers();
    return info ? info->FreeLayerId() : 0;
}

unsigned MdGroupManagerImp::AddNamedLayer(const wchar_t* name)
{
    const IfLayersInfo* layers = Layers();
    if (!layers)
        return MdLayersManager::noLayer;
    IfLayersInfo info = *layers;
    const unsigned id = info.AddNamedLayer(name ? name : L"");
    return Commit(info) ? id : MdLayersManager::noLayer;
}

void MdGroupManagerImp::RenameLayer(unsigned id, const wchar_t* name)
{
    const IfLayersInfo* layers = Layers();
    if (!layers || !layers->IsExist(id))
        return;
    IfLayersInfo info = *layers;
    info.GetLayer(id)->SetName(name ? name : L"");
    Commit(info);
}

bool MdGroupManagerImp::DeleteLayer(unsigned id)
{
    const IfLayersInfo* layers = Layers();
    if (!layers || !layers->IsExist(id))
        return false;
    // The objects on the layer are taken off it in the same change.
    IfLayersInfo info = *layers;
    info.DeleteLayer(id);
    return Commit(info);
}

void MdGroupManagerImp::DeleteAllLayers()
{
    const IfLayersInfo* layers = Layers();
    if (!layers)
        return;
    std::vector<unsigned> ids;
    for (const auto& [id, layer] : layers->GetLayers())
        ids.push_back(id);
    for (auto it = ids.rbegin(); it != ids.rend(); ++it)
        DeleteLayer(*it);
}

void MdGroupManagerImp::MoveSelectedToLayer(unsigned id)
{
    const IfLayersInfo* layers = Layers();
    auto* selection = QueryInterface<IfD3SelectionManager>(&m_editor);
    IfComponent* top = Top();
    if (!layers || !layers->IsExist(id) || !selection || !top)
        return;
    std::vector<std::pair<IfLayered*, unsigned>> moves;
    for (std::size_t i = 0; i < selection->GetSelectedCount(); ++i) {
        CompTrObject<IfSomething> object;
        if (selection->GetSelected(object, i, false) && object.component == top)
            if (IfLayered* layered = QueryInterface<IfLayered>(object.obj))
                moves.emplace_back(layered, id);
    }
    if (!moves.empty() &&
        controller::RunLocked(controller::layers::SetObjectsLayer(*top, moves)) == 1)
        m_editor.SetChanged(true, false);
}

void MdGroupManagerImp::RemoveObjectFromLayer(IfSomething* object)
{
    IfLayered* layered = QueryInterface<IfLayered>(object);
    IfComponent* top = Top();
    if (layered && top &&
        controller::RunLocked(
            controller::layers::SetObjectsLayer(*top, {{layered, IfLayered::noLayer}})) == 1)
        m_editor.SetChanged(true, false);
}

bool MdGroupManagerImp::IsLayeredObject(const IfSomething* object) const
{
    return QueryInterface<IfLayered>(object) != nullptr;
}

void MdGroupManagerImp::SelectSingleObject(const CompTrObject<IfSomething>* object)
{
    if (auto* selection = QueryInterface<IfD3SelectionManager>(&m_editor)) {
        selection->UnselectAll(false);
        selection->Select(object, true);
    }
}

const MdLayer3D* MdGroupManagerImp::FindLayer(unsigned id) const
{
    const IfLayersInfo* info = Layers();
    return info && id != MdLayersManager::noLayer ? info->GetLayer(id) : nullptr;
}

std::unique_ptr<MdGroupManager::ConstIterator<MdLayer3D>>
MdGroupManagerImp::CreateLayerIterator() const
{
    return std::make_unique<ConstLayerIter>(Layers());
}

std::unique_ptr<MdGroupManager::ConstIterator<CompTrObject<IfSomething>>>
MdGroupManagerImp::CreateObjectIterator(unsigned id) const
{
    return std::make_unique<ConstObjIter>(Top(), id);
}

bool DeleteGroup(unsigned id, IfD3Editor& editor)
{
    return MdGroupManagerImp(editor).DeleteLayer(id);
}
