#include "workspace3d/Windows/D3PMA.h"

#include "cmdengine/PrManager.h"
#include "diagkit/Assert.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/IfAssmComponent.h"
#include "workspace3d/Editor/D3DocumentEditor.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"
#include "workspace3d/Utilities/ComponentDrawData.h"
#include "workspace3d/Windows/D3PaintManager.h"

#include <functional>

namespace {

constexpr unsigned topContains = 1;
constexpr unsigned containsTop = 2;

const IfD3Editor* EditorOf(const D3PaintManager& manager)
{
    return QueryInterface<IfD3Editor>(manager.GetIfD3VisualEditor(false));
}

// The component a component stands for: an instance's source, any other itself.
const IfComponent* SourceOf(const IfComponent* component)
{
    const IfAssmComponent* instance = QueryInterface<IfAssmComponent>(component);
    return instance ? instance->GetSourceComponent() : component;
}

bool Contains(const IfComponent* outer, const IfComponent* inner)
{
    return outer && inner && FindAnyComponent(const_cast<IfComponent*>(outer), inner) != nullptr;
}

void Walk(const std::vector<const IfComponent*>& components, unsigned directions,
          const std::function<void(D3PaintManager&)>& action)
{
    std::vector<const IfComponent*> sources;
    for (const IfComponent* component : components)
        if (const IfComponent* source = component ? SourceOf(component) : nullptr)
            sources.push_back(source);
    if (sources.empty())
        return;
    D3PMAIterator it;
    while (D3PaintManager* manager = it.NextD3PaintManager()) {
        const IfComponent* top = EditorOf(*manager)->GetTopComponent(false);
        for (const IfComponent* source : sources)
            if (((directions & topContains) && Contains(top, source)) ||
                ((directions & containsTop) && Contains(source, top))) {
                action(*manager);
                break;
            }
    }
}

D3PaintManager* FirstEditing(const D3Document& document)
{
    D3PMAIterator it;
    while (D3PaintManager* manager = it.NextD3PaintManager())
        if (EditorOf(*manager)->GetD3EditDocument() == &document)
            return manager;
    return nullptr;
}

D3DocumentEditor* DocumentEditorOf(const D3PaintManager& manager)
{
    return dynamic_cast<D3DocumentEditor*>(manager.GetIfD3VisualEditor(false));
}

void RedrawViews(D3PaintManager& manager)
{
    manager.GetIfD3VisualEditor(false)->Redraw(0);
}

} // namespace

D3PMAIterator::D3PMAIterator(std::set<SysDocumentType> types) : m_types(std::move(types))
{
    if (m_types.empty())
        m_types = {SysDocumentType::dt_3DPart, SysDocumentType::dt_3DAssembly,
                   SysDocumentType::dt_3DAssemblyTech};
}

D3PaintManager* D3PMAIterator::NextD3PaintManager()
{
    const std::vector<TaPaintManager*>& open = TaPaintManager::Open();
    while (m_next < open.size()) {
        auto* manager = dynamic_cast<D3PaintManager*>(open[m_next++]);
        const IfD3Editor* editor = manager ? EditorOf(*manager) : nullptr;
        const D3Document* document = editor ? editor->GetD3Document() : nullptr;
        if (document && m_types.count(document->GetDocumentType()))
            return manager;
    }
    return nullptr;
}

void D3PMA::ModelChanged(const std::vector<const IfComponent*>& components, bool syncTrees, bool)
{
    Walk(components, topContains | containsTop, [syncTrees](D3PaintManager& manager) {
        RedrawViews(manager);
        if (PrManager* processes = manager.GetIfD3VisualEditor(false)->GetProcessManager())
            processes->ModelChanged();
        if (syncTrees)
            manager.TreesSyncronize(nullptr);
    });
}

void D3PMA::ModelChanged(const IfComponent& component, bool syncTrees, bool second)
{
    ModelChanged(std::vector<const IfComponent*>{&component}, syncTrees, second);
}

void D3PMA::EyesChanged(const std::vector<const IfComponent*>& components)
{
    Walk(components, topContains, [](D3PaintManager& manager) {
        RedrawViews(manager);
        manager.TreesUpdateItems(nullptr);
    });
}

void D3PMA::RedrawEditDocument(const D3Document& document)
{
    D3PMAIterator it;
    while (D3PaintManager* manager = it.NextD3PaintManager())
        if (EditorOf(*manager)->GetD3EditDocument() == &document) {
            RedrawViews(*manager);
            manager->TreesSyncronize(nullptr);
        }
}

void D3PMA::TreesSyncronize(const D3Document& document)
{
    if (D3PaintManager* manager = FirstEditing(document))
        manager->TreesSyncronize(nullptr);
}

void D3PMA::TreesSyncronize(const IfComponent& component)
{
    const IfComponent* source = SourceOf(&component);
    if (!source)
        return;
    D3PMAIterator it;
    while (D3PaintManager* manager = it.NextD3PaintManager())
        if (Contains(EditorOf(*manager)->GetEditComponent(false), source))
            manager->TreesSyncronize(nullptr);
}

void D3PMA::GoTo(const D3Document& document, const IfFeature& feature)
{
    if (D3PaintManager* manager = FirstEditing(document))
        manager->GetTreeManager()->GoTo(feature);
}

void D3PMA::ClearEnvironment(const D3Document& document)
{
    D3PMAIterator it;
    while (D3PaintManager* manager = it.NextD3PaintManager())
        if (EditorOf(*manager)->GetD3EditDocument() == &document)
            if (D3DocumentEditor* editor = DocumentEditorOf(*manager))
                editor->ClearEnvironment(nullptr);
}

void D3PMA::ClearEnvironment(const IfComponent& component)
{
    const IfComponent* source = SourceOf(&component);
    if (!source)
        return;
    D3PMAIterator it;
    while (D3PaintManager* manager = it.NextD3PaintManager())
        if (Contains(EditorOf(*manager)->GetTopComponent(false), source))
            if (D3DocumentEditor* editor = DocumentEditorOf(*manager))
                editor->ClearEnvironment(nullptr);
}

bool D3PMA::IsNotInplaceModeAllDocuments(const D3Document& document)
{
    int count = 0;
    D3PMAIterator it;
    while (D3PaintManager* manager = it.NextD3PaintManager())
        count += EditorOf(*manager)->GetD3EditDocument() == &document ? 1 : 0;
    return count == 1;
}

void D3PMA::DeleteDrawData(const IfComponent& component, int kinds)
{
    const IfComponent* source = kinds ? SourceOf(&component) : nullptr;
    if (!source)
        return;
    D3PMAIterator it;
    while (D3PaintManager* manager = it.NextD3PaintManager()) {
        SPtr<IfComponent> top(EditorOf(*manager)->GetTopComponent(false));
        if (VX_ASSERT_AS(top, "(m_pI != 0)"))
            DeleteComponentDrawData(top.get(), *source, kinds);
    }
}
