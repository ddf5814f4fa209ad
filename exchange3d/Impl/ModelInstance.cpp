#include "exchange3d/Impl/ModelInstance.h"

#include "basekit/Utf8.h"
#include "exchange3d/Impl/ConvUtils/BodyItems.h"
#include "exchange3d/Impl/ModelAssembly.h"
#include "exchange3d/Impl/ModelDetail.h"
#include "exchange3d/Impl/ModelDocument.h"
#include "geomix/Lookup2.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartRebuildResult.h"

#include <cstring>

namespace converters {
namespace {
std::uint32_t HashOfAddress(const void* address)
{
    std::byte bytes[sizeof address];
    std::memcpy(bytes, &address, sizeof address);
    return HashLookup2(std::span<const std::byte>(bytes), nameHashInitValue);
}

// The shells of the bodies the component shows, walking sub-assemblies.
void HashBodies(const IfComponent& component, std::vector<std::uint32_t>& values)
{
    if (component.GetModel() && component.GetModel()->IsAssembly()) {
        for (std::size_t i = 0; i < component.GetSubComponentCount(); ++i) {
            const IfComponent* sub = component.GetSubComponent(i);
            const auto* feature = sub ? QueryInterface<IfFeature>(sub) : nullptr;
            if (sub && !(feature && feature->IsExcluded()))
                HashBodies(*sub, values);
        }
    }
    if (const PartRebuildResult* part = component.ReturnPartRebuildResult()) {
        const DetailSolid& detail = part->GetDetailSolid();
        for (const unsigned id : detail.GetFinalShellThreadIds())
            if (const ShellThread* thread = detail.GetById(id); thread && thread->GetSolid())
                values.push_back(HashOfAddress(thread->GetSolid()->GetShell()));
    }
}
} // namespace

ModelInstance::ModelInstance(ModelDocument* document, IfComponent* parent,
                             IfComponent& component)
    : ModelComponent(document), m_parent(parent)
{
    model::D3Model* model = component.GetModel();
    D3Document* source = model ? model->GetDocument() : nullptr;
    if (!model || !source)
        return;
    m_sourceDocument = source;
    (model->IsAssembly() ? m_assemblyComponent : m_partComponent) = SPtr<IfComponent>(&component);
}

std::vector<SPtr<MbAttribute>> ModelInstance::GetAttributes() const
{
    std::vector<SPtr<MbAttribute>> attributes;
    const IfComponent* component = Component();
    const std::wstring name = component ? utils::ComponentDisplayName(*component) : L"";
    attributes.emplace_back(
        new MbProductInfo(IsAssemblyInstance(), {}, strings::ToUtf8(name)));
    if (!name.empty())
        attributes.emplace_back(new MbNameAttribute(name));
    // The model has no hidden instances: an excluded one is not handed out at all.
    attributes.emplace_back(new MbVisible(true));
    return attributes;
}

std::uint32_t ModelInstance::GetContentHash() const
{
    if (IsEmpty())
        return 0;
    std::vector<std::uint32_t> values;
    HashBodies(*Component(), values);
    values.push_back(HashOfAddress(m_sourceDocument));
    if (const model::D3Model* model = Component()->GetModel())
        values.push_back(HashOfAddress(model));
    return HashLookup2(std::span<const std::uint32_t>(values));
}

bool ModelInstance::GetPlacement(MbPlacement3D& placement) const
{
    if (IsEmpty())
        return false;
    const auto* instance = QueryInterface<IfAssmComponent>(Component());
    placement = instance ? instance->GetPlacement() : MbPlacement3D();
    return true;
}

SPtr<ItModelAssembly> ModelInstance::GetAssembly()
{
    if (!m_assemblyComponent || !m_sourceDocument || !m_document)
        return nullptr;
    IfComponent& component = *m_assemblyComponent;
    D3Document* source = m_sourceDocument;
    ModelDocument* document = m_document;
    SPtr<ItModelProduct> shared = m_document->GetSourceAdapter(
        {component.GetModel(), 1}, [&] {
            return SPtr<ItModelProduct>(new ModelAssembly(document, component, source));
        });
    return SPtr<ItModelAssembly>(dynamic_cast<ItModelAssembly*>(shared.get()));
}

SPtr<ItModelPart> ModelInstance::GetPart()
{
    if (!m_partComponent || !m_sourceDocument || !m_document)
        return nullptr;
    IfComponent& component = *m_partComponent;
    D3Document* source = m_sourceDocument;
    ModelDocument* document = m_document;
    SPtr<ItModelProduct> shared =
        m_document->GetSourceAdapter({component.GetModel(), 1}, [&] {
            return SPtr<ItModelProduct>(new ModelDetail(document, component, source));
        });
    return SPtr<ItModelPart>(dynamic_cast<ItModelPart*>(shared.get()));
}

} // namespace converters
