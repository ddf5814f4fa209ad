#pragma once
// One placement of a part or sub-assembly in an assembly, as the converter sees it: its
// placement, attributes and content hash, and the shared adapter of what it shows.
#include "exchange3d/Impl/ModelComponent.h"
#include "geomix/exchange/ModelExchange.h"

class D3Document;
class IfComponent;

namespace converters {

class ModelInstance final : public ItModelInstance, public ModelComponent
{
public:
    // An instance of the sub-component of `parent`; empty when it shows no model.
    ModelInstance(ModelDocument* document, IfComponent* parent, IfComponent& component);

    std::vector<SPtr<MbAttribute>> GetAttributes() const override;
    // Equal for instances showing the same bodies of the same source in one run; it mixes
    // addresses, so it differs between runs. 0 for an empty instance. A hash may be shared by
    // different content: the shared adapters are found by source, never by hash.
    std::uint32_t GetContentHash() const override;
    bool GetPlacement(MbPlacement3D& placement) const override;
    bool IsAssemblyInstance() const override { return m_assemblyComponent && m_sourceDocument; }
    bool IsEmpty() const override
    {
        return (!m_assemblyComponent && !m_partComponent) || !m_sourceDocument;
    }
    SPtr<ItModelAssembly> GetAssembly() override;
    SPtr<ItModelPart> GetPart() override;

private:
    IfComponent* Component() const
    {
        return m_assemblyComponent ? m_assemblyComponent.get() : m_partComponent.get();
    }

    IfComponent* m_parent;
    D3Document* m_sourceDocument = nullptr;
    SPtr<IfComponent> m_assemblyComponent;
    SPtr<IfComponent> m_partComponent;
};

} // namespace converters
