#include "exchange3d/Impl/ImportModel.h"

#include "exchange3d/Impl/ConvUtils/BodyItems.h"
#include "exchange3d/Impl/ConvUtils/ComponentFileNames.h"
#include "exchange3d/Impl/ConvUtils/ImportedObjects.h"
#include "modelctl3d/Instance.h"
#include "modelctl3d/ModelAction.h"
#include "modelstore3d/D3DocRegistrar.h"
#include "modelstore3d/D3DocUtils.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartObject.h"

#include "basekit/Utf8.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <filesystem>

namespace converters {

// One document the import made, held in the registrar while the product lives.
class ImportedProduct final : public ItImportProduct
{
public:
    ImportedProduct(bool assembly, std::vector<SPtr<MbAttribute>> attributes)
        : m_document(D3Document::Create(assembly ? SysDocumentType::dt_3DAssembly
                                                 : SysDocumentType::dt_3DPart)
                         .release()),
          m_attributes(std::move(attributes))
    {
        D3DocRegistrar::Get().Hold(*m_document);
    }
    ~ImportedProduct() override { D3DocRegistrar::Get().Release(*m_document, true); }

    D3Document& Document() const { return *m_document; }
    IfComponent& Top() const { return m_document->GetModel().GetTopComponent(); }
    bool IsAssembly() const { return m_document->GetModel().IsAssembly(); }
    std::wstring Name() const
    {
        const auto* name = FindAttribute<MbNameAttribute>(m_attributes, MbeAttributeType::at_Name);
        return name ? utils::CleanExchangeName(name->GetName()) : std::wstring();
    }

    bool itemsSet = false;
    // Instances made for this assembly with their attributes, added all at once when the
    // import finishes.
    std::vector<std::pair<SPtr<PartObject>, std::vector<SPtr<MbAttribute>>>> pending;
    // The products this assembly places, each once, in the order first placed.
    std::vector<ImportedProduct*> sources;

private:
    D3Document* m_document;
    std::vector<SPtr<MbAttribute>> m_attributes;
};


ImportModel::ImportModel() = default;
ImportModel::~ImportModel() = default;

void ImportModel::SetResultPath(std::wstring path, bool createComponentFiles, bool saveResult)
{
    m_resultPath = std::move(path);
    m_createComponentFiles = createComponentFiles;
    m_saveResult = saveResult;
}

SPtr<ItImportProduct> ImportModel::Make(bool assembly, std::vector<SPtr<MbAttribute>> attributes)
{
    SPtr<ImportedProduct> product(new ImportedProduct(assembly, attributes));
    utils::ApplyImportedAttributes(product->Document(), attributes, m_propertyMap, m_refused);
    m_products.push_back(product);
    return SPtr<ItImportProduct>(product.get());
}

SPtr<ItImportProduct> ImportModel::CreatePart(std::vector<SPtr<MbAttribute>> attributes)
{
    return Make(false, std::move(attributes));
}

SPtr<ItImportProduct> ImportModel::CreateAssembly(std::vector<SPtr<MbAttribute>> attributes)
{
    return Make(true, std::move(attributes));
}

bool ImportModel::SetPart(ItImportProduct& made, std::vector<SPtr<MbItem>> items)
{
    auto& part = static_cast<ImportedProduct&>(made);
    if (part.IsAssembly() || part.itemsSet)
        return false;
    part.itemsSet = true;
    utils::ImportedObjects objects;
    return utils::MakeImportedObjects(part.Document().GetModel(), items, objects, true) &&
           utils::AddImportedObjects(part.Top(), objects);
}

bool ImportModel::CreateInstance(ItImportProduct& assemblyMade, ItImportProduct& sourceMade,
                                 const MbPlacement3D& placement,
                                 std::vector<SPtr<MbAttribute>> attributes)
{
    auto& assembly = static_cast<ImportedProduct&>(assemblyMade);
    auto& source = static_cast<ImportedProduct&>(sourceMade);
    if (!assembly.IsAssembly() || &assembly == &source)
        return false;
    SPtr<PartObject> instance =
        controller::instance::Create(assembly.Top(), source.Document(), {}, placement);
    if (!instance || !QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(instance.get())))
        return false;
    assembly.pending.emplace_back(instance, std::move(attributes));
    if (std::find(assembly.sources.begin(), assembly.sources.end(), &source) ==
        assembly.sources.end())
        assembly.sources.push_back(&source);
    return true;
}

bool ImportModel::FinishImport(ItImportProduct& made)
{
    auto& top = static_cast<ImportedProduct&>(made);
    // Each assembly takes its instances in one change.
    for (const SPtr<ImportedProduct>& product : m_products) {
        if (product->pending.empty())
            continue;
        std::vector<controller::ModelActionPtr> actions;
        for (const auto& [instance, attributes] : product->pending)
            actions.push_back(controller::instance::Add(
                product->Top(),
                *QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(instance.get()))));
        if (controller::RunLocked(std::move(actions)) != 1)
            return false;
        // What the file says of each instance, now that it has its component.
        for (const auto& [instance, attributes] : product->pending)
            if (IfComponent* component =
                    QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(instance.get()))
                        ->GetComponent())
                utils::ApplyImportedInstanceAttributes(product->Document(), *component,
                                                       *instance, attributes);
        product->pending.clear();
    }
    if (m_createComponentFiles && top.IsAssembly() && !SaveComponents(top))
        return false;
    const std::wstring resultPath = m_resultPath + (top.IsAssembly() ? L".vxa" : L".vxp");
    if (m_saveResult && !m_resultPath.empty() &&
        !d3doc::utils::Save(&top.Document(), resultPath.c_str(), 0, 0, false)) {
        for (const std::wstring& file : m_written) {
            std::error_code error;
            std::filesystem::remove(std::filesystem::path(strings::ToUtf8(file)), error);
        }
        m_written.clear();
        return false;
    }
    m_top = SPtr<ImportedProduct>(&top);
    return true;
}

bool ImportModel::SaveComponents(ImportedProduct& top)
{
    if (m_resultPath.empty())
        return false;
    const std::wstring folder = utils::FolderOf(m_resultPath);
    unsigned unnamed = 1;
    std::vector<ImportedProduct*> saved;
    // Sources before the assemblies that place them, each once.
    std::function<bool(ImportedProduct&)> save = [&](ImportedProduct& product) {
        for (ImportedProduct* source : product.sources)
            if (std::find(saved.begin(), saved.end(), source) == saved.end() && !save(*source))
                return false;
        if (&product == &top)
            return true;
        saved.push_back(&product);
        unsigned numbered = 1;
        wchar_t buffer[4096];
        const std::wstring extension = product.IsAssembly() ? L"vxa" : L"vxp";
        const std::wstring name = product.Name();
        if (!utils::MakeComponentFileName(buffer, std::size(buffer), folder.c_str(),
                                          name.empty() ? nullptr : name.c_str(),
                                          extension.c_str(), unnamed, numbered))
            return false;
        if (!d3doc::utils::Save(&product.Document(), buffer, 0, 0, false))
            return false;
        m_written.emplace_back(buffer);
        return true;
    };
    if (save(top))
        return true;
    for (const std::wstring& file : m_written) {
        std::error_code error;
        std::filesystem::remove(std::filesystem::path(strings::ToUtf8(file)), error);
    }
    m_written.clear();
    return false;
}

D3Document* ImportModel::GetTop() const
{
    return m_top ? &m_top->Document() : nullptr;
}

} // namespace converters
