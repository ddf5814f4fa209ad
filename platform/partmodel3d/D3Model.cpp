#include "partmodel3d/D3Model.h"

#include "partmodel3d/MtMateGroup.h"

namespace model {

D3Model::D3Model(D3Document* document, bool assembly)
    : m_document(document), m_assembly(assembly), m_top(new Component(*this, nullptr, 0))
{
}

D3Model::D3Model(D3Document* document, PartRebuildResult::Empty, bool assembly)
    : m_document(document), m_assembly(assembly),
      m_top(new Component(*this, nullptr, 0, PartRebuildResult::Empty{}))
{
}

D3Model::~D3Model() = default;

MateGroupState& D3Model::GetMateGroupState()
{
    if (!m_mateGroupState)
        m_mateGroupState = std::make_shared<MateGroupState>();
    return *m_mateGroupState;
}

SPtr<Component> D3Model::MakeTopComponent()
{
    return SPtr<Component>(new Component(*this, nullptr, 0));
}

} // namespace model

D3Document* GetDocument(const IfComponent& component)
{
    const model::D3Model* model = component.GetModel();
    return model ? model->GetDocument() : nullptr;
}

bool IfComponent::GetFlagGeneralTolerance() const
{
    const model::D3Model* model = GetModel();
    return model && model->GetFlagGeneralTolerance();
}

void IfComponent::GetModificationRecord(ModificationRecord& record) const
{
    record = ModificationRecord();
    if (const model::D3Model* model = GetModel())
        record.state = static_cast<std::uint32_t>(model->GetChangeCount());
}

IfComponent* GetTopComp(const IfComponent* component)
{
    while (component && component->GetOwnerComponent())
        component = component->GetOwnerComponent();
    return const_cast<IfComponent*>(component);
}
