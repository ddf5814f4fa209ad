#include "exchange3d/Impl/ImportModel.h"

#include "exchange3d/Impl/ConvUtils/BodyItems.h"
#include "exchange3d/Impl/ConvUtils/ComponentFileNames.h"
#include "featuremodel3d/ImportedBodyRecord.h"
#include "modelctl3d/Feature.h"
#include "modelctl3d/Instance.h"
#include "modelctl3d/ModelAction.h"
#include "modelstore3d/D3DocRegistrar.h"
#include "modelstore3d/D3DocUtils.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/mass/MaterialProperties.h"
#include "partmodel3d/props/ObjectProperties.h"
#include "wiremodel3d/Curves/UnhistoriedCurveKind.h"

#include "basekit/Utf8.h"

#include <algorithm>
#include <cwctype>
#include <functional>
#include <optional>
#include <filesystem>
#include <map>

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
    // The products this assembly places, each once, in the order first placed.
    std::vector<ImportedProduct*> sources;

private:
    D3Document* m_document;
    std::vector<SPtr<MbAttribute>> m_attributes;
};

namespace {
// 0xRRGGBB to the model's colour number (0x00BBGGRR).
std::int32_t ColourNumber(std::uint32_t rgb)
{
    return static_cast<std::int32_t>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

// A layer named by its number; names that are no number have no layer of the model.
std::optional<unsigned> LayerNumber(const std::wstring& name)
{
    if (name.empty() || name.size() > 9)
        return std::nullopt;
    unsigned value = 0;
    for (const wchar_t c : name) {
        if (!std::iswdigit(c))
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - L'0');
    }
    return value;
}

void ApplyNameAndLayer(PartObject& object, const std::vector<SPtr<MbAttribute>>& attributes)
{
    if (const auto* name = FindAttribute<MbNameAttribute>(attributes, MbeAttributeType::at_Name))
        if (std::wstring clean = utils::CleanExchangeName(name->GetName()); !clean.empty())
            object.SetUserName(std::move(clean));
    if (const auto* layer =
            FindAttribute<MbLayerAttribute>(attributes, MbeAttributeType::at_Layer))
        if (const auto number = LayerNumber(layer->GetLayer()))
            object.SetLayer(*number);
}

bool Run(controller::ModelActionPtr action)
{
    return controller::RunLocked(std::move(action)) == 1;
}
} // namespace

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
    SPtr<ImportedProduct> product(new ImportedProduct(assembly, std::move(attributes)));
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
    model::D3Model& model = part.Document().GetModel();
    auto& registrar = model::builder::impl::PartObjectRegistrar::Get();
    std::vector<SPtr<PartObject>> objects;
    // The colour each body object's bodies take, by the object's id.
    std::map<std::uint32_t, std::uint32_t> colours;
    for (const SPtr<MbItem>& item : items) {
        SPtr<PartObject> object;
        if (const MbSolid* solid = item->GetSolid()) {
            const auto form = solid->IsClosed() ? model::imported::BodyForm::closed
                                                : model::imported::BodyForm::open;
            const std::optional<ParamRecord> record = model::imported::MakeRecord(*solid, form);
            if (!record)
                return false;
            object = registrar.Create(model::imported::kind, model.GetUniqueName(), &*record);
            if (object)
                if (const auto* colour = FindAttribute<MbColor>(item->GetAttributes(),
                                                                 MbeAttributeType::at_Color))
                    colours[object->GetObjectId()] = colour->GetColor();
        } else if (const MbCurve3D* curve = item->GetCurve()) {
            object = model::curve::CreateUnhistoried(model.GetUniqueName(), *curve);
        } else {
            // Points have no object of their own kind that keeps a bare position yet.
            continue;
        }
        if (!object)
            return false;
        ApplyNameAndLayer(*object, item->GetAttributes());
        objects.push_back(object);
    }
    if (objects.empty())
        return true;
    std::vector<IfFeature*> features;
    for (const SPtr<PartObject>& object : objects)
        features.push_back(object.get());
    if (!Run(controller::feature::Add(part.Top(), features, nullptr, true,
                                      controller::feature::AfterAdd::rebuild)))
        return false;
    // The bodies each imported object began take its colour as their own.
    const PartRebuildResult& built = model.GetPart();
    const DetailSolid& detail = built.GetDetailSolid();
    for (const unsigned id : detail.GetFinalShellThreadIds()) {
        const ShellThread* thread = detail.GetById(id);
        if (!thread)
            continue;
        const auto colour = colours.find(thread->GetBeginOperation());
        if (colour == colours.end())
            continue;
        if (BodyProperties* properties = GetBodyProperties(part.Top(), id, true)) {
            properties->colour.color = ColourNumber(colour->second);
            properties->colourOrigin = 3;
        }
    }
    return true;
}

bool ImportModel::CreateInstance(ItImportProduct& assemblyMade, ItImportProduct& sourceMade,
                                 const MbPlacement3D& placement, std::vector<SPtr<MbAttribute>>)
{
    auto& assembly = static_cast<ImportedProduct&>(assemblyMade);
    auto& source = static_cast<ImportedProduct&>(sourceMade);
    if (!assembly.IsAssembly() || &assembly == &source)
        return false;
    SPtr<PartObject> instance =
        controller::instance::Create(assembly.Top(), source.Document(), {}, placement);
    auto* component = instance ? QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(instance.get())) : nullptr;
    if (!component || !Run(controller::instance::Add(assembly.Top(), *component)))
        return false;
    if (std::find(assembly.sources.begin(), assembly.sources.end(), &source) ==
        assembly.sources.end())
        assembly.sources.push_back(&source);
    return true;
}

bool ImportModel::FinishImport(ItImportProduct& made)
{
    auto& top = static_cast<ImportedProduct&>(made);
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
