#include "workspace3d/Editor/ShownDocuments.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "modelstore3d/D3Document.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfD3Assembly.h"

namespace {

std::vector<std::pair<const void*, const D3Document*>>& Registry()
{
    static std::vector<std::pair<const void*, const D3Document*>> shown;
    return shown;
}

// Whether some assembly component of the document's current top component shows `source`.
bool HasComponentOf(const D3Document& assembly, const D3Document& source)
{
    IfComponent* top = assembly.GetTopComponent(false, assembly.GetEmbodiments().GetCurrentPath());
    if (!QueryInterface<IfD3Assembly>(top))
        return false;
    return FindComponent(top, [&](const IfComponent& component) {
               const auto* instance = QueryInterface<IfAssmComponent>(&component);
               return instance && GetSourceDocument(*instance) == &source;
           }) != nullptr;
}

} // namespace

ShownDocuments::ShownDocuments(const void* view, const D3Document& document)
    : m_view(view), m_document(&document)
{
    Registry().emplace_back(m_view, m_document);
}

ShownDocuments::~ShownDocuments()
{
    auto& shown = Registry();
    const auto found = std::find(shown.begin(), shown.end(), std::pair(m_view, m_document));
    if (found != shown.end())
        shown.erase(found);
}

bool ShownDocuments::IsShownElsewhere(const D3Document& document, const void* except)
{
    for (const auto& [view, shown] : Registry())
        if (view != except && (shown == &document || HasComponentOf(*shown, document)))
            return true;
    return false;
}
