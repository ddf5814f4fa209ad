#include "exchange3d/Impl/ImportModelDocument.h"

#include "exchange3d/ConvData.h"
#include "exchange3d/Impl/ConvUtils/ComponentFileNames.h"
#include "exchange3d/Impl/ModelDocument.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfComponent.h"

namespace converters {
namespace {
void ReleaseView(ModelDocument* document)
{
    if (document)
        document->Release();
}

// The file name without its extension (only inside the file name).
std::wstring Stem(const std::wstring& fileName)
{
    const auto dot = fileName.find_last_of(L'.');
    return dot == std::wstring::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}
} // namespace

ImportModelDocument::ImportModelDocument(std::wstring folder, std::wstring fileName,
                                         const ConvData& options)
    : m_folder(std::move(folder)), m_fileName(std::move(fileName)), m_options(options),
      m_view(nullptr, ReleaseView)
{
}

ImportModelDocument::ImportModelDocument(IfComponent& target, int command,
                                         const ConvData& options)
    : m_options(options), m_target(&target), m_command(command), m_view(nullptr, ReleaseView)
{
}

ImportModelDocument::~ImportModelDocument() = default;

std::wstring ImportModelDocument::GetResultStem() const
{
    return utils::MakeFullPath(m_folder, Stem(m_fileName));
}

ItModelImport& ImportModelDocument::PrepareImport()
{
    m_view.reset();
    if (m_target) {
        m_importInto = SPtr<ImportIntoModel>(new ImportIntoModel(*m_target));
        return *m_importInto;
    }
    m_import = SPtr<ImportModel>(new ImportModel());
    m_import->SetResultPath(GetResultStem(), m_createComponentsFiles, m_saveResult);
    m_import->SetPropertyMap(m_options.GetPropertyMap());
    return *m_import;
}

D3Document* ImportModelDocument::GetDocument() const
{
    if (m_target) {
        const model::D3Model* model = m_target->GetModel();
        return m_importInto && model ? model->GetDocument() : nullptr;
    }
    return m_import ? m_import->GetTop() : nullptr;
}

ModelDocument* ImportModelDocument::View() const
{
    D3Document* document = GetDocument();
    if (!document)
        return nullptr;
    if (!m_view) {
        m_view.reset(new ModelDocument(*document, {}, m_options));
        m_view->AddRef();
    }
    return m_view.get();
}

bool ImportModelDocument::IsAssembly() const
{
    const D3Document* document = GetDocument();
    return document && document->GetModel().IsAssembly();
}

SPtr<ItModelAssembly> ImportModelDocument::GetInstanceAssembly()
{
    ModelDocument* view = View();
    return view ? view->GetInstanceAssembly() : nullptr;
}

SPtr<ItModelPart> ImportModelDocument::GetInstancePart()
{
    ModelDocument* view = View();
    return view ? view->GetInstancePart() : nullptr;
}

} // namespace converters
