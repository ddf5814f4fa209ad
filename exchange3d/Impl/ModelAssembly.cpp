#include "exchange3d/Impl/ModelAssembly.h"

#include "exchange3d/Impl/ModelBodyInstance.h"
#include "exchange3d/Impl/ModelInstance.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/mass/MaterialProperties.h"
#include "partmodel3d/props/ObjectProperties.h"

namespace converters {
namespace {
// The part a body becomes: the body's own marking and name, else the name the item carries.
SPtr<MbProductInfo> BodyProductInfo(const IfComponent& component, unsigned id, const MbItem& item)
{
    std::wstring marking, name;
    if (const BodyProperties* properties = GetBodyProperties(component, id, false)) {
        marking = properties->marking;
        name = properties->name;
    }
    if (name.empty())
        if (auto* own = FindAttribute<MbNameAttribute>(item.GetAttributes(), MbeAttributeType::at_Name))
            name = own->GetName();
    return SPtr<MbProductInfo>(
        new MbProductInfo(false, strings::ToUtf8(marking), strings::ToUtf8(name)));
}
} // namespace

bool ModelAssembly::ConvertsBodies() const
{
    const ConvData* options = m_document ? m_document->GetOptions() : nullptr;
    return options && options->IsConvertBodyToComp() && !Selection();
}

void ModelAssembly::GetItems(std::vector<SPtr<MbItem>>& items, MbeItemKindRequest kind,
                             bool includeHidden)
{
    if (!ConvertsBodies() ||
        (kind != MbeItemKindRequest::all && kind != MbeItemKindRequest::closedSolids)) {
        ModelProductView::GetItems(items, kind, includeHidden);
        return;
    }
    std::vector<SPtr<MbItem>> bodies;
    std::vector<unsigned> ids;
    const utils::ItemOptions options = ItemOptions();
    utils::CollectBodyItems(*m_component, kind, options, bodies, &ids);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const MbSolid* solid = bodies[i]->GetSolid();
        if (solid && solid->IsClosed())
            m_bodyComponents.emplace_back(bodies[i],
                                          BodyProductInfo(*m_component, ids[i], *bodies[i]));
        else
            items.push_back(std::move(bodies[i]));
    }
    utils::CollectCurveAndPointItems(*m_component, kind, options.labels, items);
    utils::CollectAnnotationItems(*m_component, m_sourceDocument, kind, TextForm(),
                                  options.labels, items);
}

SPtr<ItModelInstance> ModelAssembly::GetNextInstance(bool)
{
    // A selection is written from the top component alone, its bodies placed there.
    if (Selection())
        return nullptr;
    while (m_next < m_component->GetSubComponentCount()) {
        IfComponent* sub = m_component->GetSubComponent(m_next++);
        if (!sub)
            continue;
        if (const auto* feature = QueryInterface<IfFeature>(sub); feature && feature->IsExcluded())
            continue;
        return SPtr<ItModelInstance>(new ModelInstance(m_document, m_component, *sub));
    }
    if (!m_bodyComponents.empty()) {
        auto [item, info] = std::move(m_bodyComponents.front());
        m_bodyComponents.pop_front();
        return SPtr<ItModelInstance>(new BodyInstance(std::move(item), std::move(info)));
    }
    return NextUserInstance();
}

} // namespace converters
