#include "datummodel3d/RecordBinding.h"

#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"

namespace model::datum {

const ParamRecord& RecordBinding::Record() const
{
    return m_object ? m_object->GetRecord() : m_own;
}

void RecordBinding::Store(ParamRecord record)
{
    if (m_object)
        m_object->SetRecord(std::move(record));
    else
        m_own = std::move(record);
}

const IfComponent* RecordBinding::Owner() const
{
    if (m_object && m_object->GetPart())
        return &m_object->GetPart()->GetComponent();
    return m_owner;
}

} // namespace model::datum
