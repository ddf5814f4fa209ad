#include "history3d/CommandLocation.h"

#include "history3d/IManager.h"

#include "diagkit/Assert.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentUtils.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/IfAssmComponent.h"

#include <vector>

namespace undoredo {

namespace {

D3Document* HoldingDocument(IfComponent* top, const ComponentPath& componentPath)
{
    IfComponent* component = top ? FindComponentByPath(top, componentPath) : nullptr;
    return component ? ::GetDocument(*component) : nullptr;
}

// Where the component occurs in the document: walking the document's embodiments, the entry
// itself, else what shows the component inside the entry, else the component itself when the
// entry belongs to the component's document. Null when no entry gives one.
IfComponent* FindInDocument(IfComponent& component, D3Document& document)
{
    std::vector<const EmbodimentsTree::Node*> nodes{&document.GetEmbodiments().GetRoot()};
    while (!nodes.empty()) {
        const EmbodimentsTree::Node* node = nodes.back();
        nodes.pop_back();
        IfComponent* entry = node->component.get();
        if (entry == &component)
            return &component;
        if (IfComponent* shown = FindAnyComponent(entry, &component))
            return shown;
        if (entry && ::GetDocument(*entry) == ::GetDocument(component))
            return &component;
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            nodes.push_back(child->get());
    }
    return nullptr;
}

} // namespace

std::optional<CommandLocation> MakeCommandLocation(IManager& manager, IfComponent& component)
{
    if (!manager.IsRecordingEnabled())
        return std::nullopt;
    CommandLocation location{DocumentWeakRef(manager.GetDocument()), {}, {}, {}};
    if (location.document.IsAlive())
        FillCommandLocation(component, location.document.Get(), location.componentPath,
                            location.componentEmbodimentPath, location.topEmbodimentPath);
    if (ResolveCommandLocation(location) != GetInsertedComponent(&component))
        return std::nullopt;
    return location;
}

void FillCommandLocation(IfComponent& component, D3Document* document, ComponentPath& componentPath,
                         MbPath& componentEmbodimentPath, MbPath& topEmbodimentPath)
{
    IfComponent* target = &component;
    if (document && QueryInterface<IfAssmComponent>(&component)) {
        // An instance's component is one of the assembly's own by its path: another instance
        // showing the same source is never taken for it. One of another document has no place
        // here.
        const IfComponent* top = ::GetTopComp(&component);
        if (!VX_ASSERT_AS(top && ::GetDocument(*top) == document, "(0)"))
            return;
    } else if (document) {
        target = FindInDocument(component, *document);
    }
    if (!target)
        return;
    topEmbodimentPath = GetEmbodymentPath(*::GetTopComp(target));
    componentEmbodimentPath = GetEmbodymentPath(component);
    componentPath = target->GetComponentPath();
}

IfComponent* ResolveCommandLocation(const CommandLocation& location)
{
    D3Document* document = location.document.Get();
    if (!document)
        return nullptr;
    IfComponent* top = document->GetTopComponent(false, location.topEmbodimentPath);
    if (!top)
        return nullptr;
    if (IfComponent* found = FindComponentByPath(top, location.componentPath)) {
        if (found->GetComponentPath() == location.componentPath &&
            GetEmbodymentPath(*found) == location.componentEmbodimentPath)
            return found;
    }
    D3Document* holder = HoldingDocument(top, location.componentPath);
    if (!holder)
        return nullptr;
    const EmbodimentsTree::Node* entry =
        holder->GetEmbodiments().Find(location.componentEmbodimentPath);
    return entry ? entry->component.get() : nullptr;
}

VexlorDocument* FindComponentDocument(IfComponent* top, const ComponentPath& componentPath)
{
    return HoldingDocument(top, componentPath);
}

D3Document* FindCommandDocument(const CommandLocation& location)
{
    D3Document* document = location.document.Get();
    IfComponent* top =
        document ? document->GetTopComponent(false, location.topEmbodimentPath) : nullptr;
    return top ? HoldingDocument(top, location.componentPath) : nullptr;
}

} // namespace undoredo
