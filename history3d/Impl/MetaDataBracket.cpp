#include "history3d/Impl/MetaDataBracket.h"

#include "history3d/Impl/Manager.h"
#include "history3d/Impl/MetaData.h"

#include "partmodel3d/D3Model.h"

namespace undoredo::impl {

bool MetaDataBracket::Add(std::unique_ptr<Command> record, bool complete)
{
    IfComponent* component = record ? ResolveCommandLocation(record->GetLocation()) : nullptr;
    if (!component)
        return m_manager.AddCommand(std::move(record), complete);
    if (!m_documents.insert(::GetDocument(*component)).second)
        return m_manager.AddCommand(std::move(record), complete);
    const std::optional<CommandLocation> location = MakeCommandLocation(m_manager, *component);
    if (!location)
        return true;
    m_manager.AddCommand(std::make_unique<UndoOpenMetaData>(*location), false);
    m_manager.AddCommand(std::move(record), complete);
    m_pendingClose.push_back(std::make_unique<UndoCloseMetaData>(*location));
    return true;
}

void MetaDataBracket::Flush()
{
    if (m_manager.HasOpenStep()) {
        for (std::unique_ptr<Command>& close : m_pendingClose)
            m_manager.AddCommand(std::move(close), false);
    }
    m_pendingClose.clear();
    m_documents.clear();
}

} // namespace undoredo::impl
