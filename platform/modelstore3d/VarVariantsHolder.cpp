#include "modelstore3d/VarVariantsHolder.h"

VarVariantsHolder::VarVariantsHolder(D3Document& owner, VariantMarking marking,
                                     SPtr<model::Component> embodiment, MbPath path)
    : m_owner(&owner), m_marking(std::move(marking)), m_embodiment(std::move(embodiment)),
      m_path(std::move(path))
{
}

IfSomething* VarVariantsHolder::GetEmbodimentObject() const
{
    return m_embodiment ? static_cast<IfComponent*>(m_embodiment.get()) : nullptr;
}
