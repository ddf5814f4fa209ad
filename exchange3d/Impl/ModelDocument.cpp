#include "exchange3d/Impl/ModelDocument.h"

#include "exchange3d/ConvData.h"
#include "exchange3d/Impl/ModelAssembly.h"
#include "exchange3d/Impl/ModelDetail.h"
#include "modelstore3d/D3DocRegistrar.h"
#include "modelstore3d/D3Document.h"

#include <filesystem>

namespace converters {

ModelDocument::ModelDocument(D3Document& document, const MbPath& path, const ConvData& options)
    : m_options(&options)
{
    IfComponent* top = document.GetTopComponent(false, path);
    if (!top)
        return;
    m_document = &document;
    // Only a document the registrar keeps gets a hold: giving back the last hold of one it
    // did not keep would delete the user's document.
    m_held = D3DocRegistrar::Get().IsRegistered(document);
    if (m_held)
        D3DocRegistrar::Get().Hold(document);
    (document.IsAssembly() ? m_topAssembly : m_topPart) = SPtr<IfComponent>(top);
    const std::filesystem::path file(document.GetFileName());
    m_folder = file.parent_path().wstring();
    m_name = file.filename().wstring();
}

ModelDocument::~ModelDocument()
{
    m_sources.clear();
    m_topAssembly.reset();
    m_topPart.reset();
    if (m_held)
        D3DocRegistrar::Get().Release(*m_document, true);
}

SPtr<ItModelAssembly> ModelDocument::GetInstanceAssembly()
{
    if (!m_topAssembly || !m_document)
        return nullptr;
    return SPtr<ItModelAssembly>(new ModelAssembly(this, *m_topAssembly, m_document));
}

SPtr<ItModelPart> ModelDocument::GetInstancePart()
{
    if (!m_topPart || !m_document)
        return nullptr;
    return SPtr<ItModelPart>(new ModelDetail(this, *m_topPart, m_document));
}

bool ModelDocument::IsNeedExportVisual() const
{
    return m_options && m_options->IsNeedExportVisual();
}

bool ModelDocument::IsNeedExportMIP() const
{
    return m_options && m_options->IsNeedExportMIP();
}

bool ModelDocument::IsNeedExportGUID() const
{
    return m_options && m_options->IsNeedExportGUID();
}

bool ModelDocument::ExportAsOneComponent() const
{
    return m_options && !m_options->ExportObjs().empty();
}

SPtr<ItModelProduct> ModelDocument::GetSourceAdapter(
    const SourceKey& key, const std::function<SPtr<ItModelProduct>()>& make)
{
    SPtr<ItModelProduct>& entry = m_sources[key];
    if (!entry)
        entry = make();
    return entry;
}

} // namespace converters
