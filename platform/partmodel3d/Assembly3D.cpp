#include "partmodel3d/Assembly3D.h"

#include <algorithm>

#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/IfD3Assembly.h"
#include "partmodel3d/InsertedComponent.h"

Assembly3D* AsAssembly3D(IfComponent* component)
{
    auto* assembly = dynamic_cast<Assembly3D*>(component);
    return assembly && !assembly->GetOwnerComponent() ? assembly : nullptr;
}

namespace model {

void Component::BeginInPlaceMode(const D3Document* document)
{
    m_inPlaceDocuments.push_back(document);
}

bool Component::EndInPlaceMode(const D3Document* document)
{
    const auto found = std::find(m_inPlaceDocuments.begin(), m_inPlaceDocuments.end(), document);
    if (found == m_inPlaceDocuments.end())
        return false;
    m_inPlaceDocuments.erase(found);
    return true;
}

bool Component::IsInPlaceMode(const D3Document* document) const
{
    return std::find(m_inPlaceDocuments.begin(), m_inPlaceDocuments.end(), document) !=
           m_inPlaceDocuments.end();
}

std::set<IfComponent*> CollectModifiedComponents(IfComponent& top)
{
    std::set<IfComponent*> modified;
    ForEachComponent(&top, [&](IfComponent& component) {
        const auto* inserted = dynamic_cast<const InsertedComponent*>(&component);
        if (inserted && inserted->IsSourceModified())
            modified.insert(&component);
    });
    return modified;
}

void TakeInSources(IfComponent& component)
{
    ForEachComponent(&component, [](IfComponent& c) {
        if (auto* inserted = dynamic_cast<InsertedComponent*>(&c))
            inserted->TakeInSource();
    });
}

namespace editor::utils {

void ForciblyDismantleOff(IfD3Assembly* assembly)
{
    if (Assembly3D* top = assembly ? AsAssembly3D(assembly->GetAssemblyComponent()) : nullptr)
        top->SetDismantled(false);
}

} // namespace editor::utils

} // namespace model
