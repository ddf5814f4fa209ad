#pragma once
// What the part and assembly adapters share: the component they show, the document that holds
// it, its name, its own bodies and its product attributes.
#include "basekit/Utf8.h"
#include "exchange3d/Impl/ConvUtils/BodyItems.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/Impl/ModelComponent.h"
#include "exchange3d/Impl/ModelDocument.h"
#include "geomix/exchange/ModelExchange.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/IfComponent.h"

#include <filesystem>

namespace converters {

template <class Interface>
class ModelProductView : public Interface, public ModelComponent
{
public:
    ModelProductView(ModelDocument* document, IfComponent& component, D3Document* source)
        : ModelComponent(document), m_component(&component), m_sourceDocument(source)
    {
    }

    // The source document's file name without folder and extension; without one, the name the
    // component is shown with.
    std::string GetName() const override
    {
        if (m_sourceDocument && !m_sourceDocument->GetFileName().empty()) {
            const std::filesystem::path file(m_sourceDocument->GetFileName());
            if (const std::wstring stem = file.stem().wstring(); !stem.empty())
                return strings::ToUtf8(stem);
        }
        return strings::ToUtf8(utils::ComponentDisplayName(*m_component));
    }

    // With a selection to export, the top component hands over the selected bodies and
    // nothing else hands over anything.
    void GetItems(std::vector<SPtr<MbItem>>& items, MbeItemKindRequest kind, bool) override
    {
        const std::vector<CompTrObject<IfSomething>>* selection = Selection();
        if (!selection)
            utils::CollectBodyItems(*m_component, kind, items);
        else if (!m_component->GetOwnerComponent())
            utils::CollectSelectedBodyItems(*m_component, *selection, kind, items);
    }

    std::vector<SPtr<MbAttribute>> GetAttributes() const override
    {
        return {SPtr<MbAttribute>(new MbProductInfo(IsAssemblyView(), {}, GetName()))};
    }

    IfComponent& GetComponent() const { return *m_component; }
    D3Document* GetSourceDocument() const { return m_sourceDocument; }

protected:
    virtual bool IsAssemblyView() const = 0;

    // The objects the options select for export; null for the whole model.
    const std::vector<CompTrObject<IfSomething>>* Selection() const
    {
        const ConvData* options = m_document ? m_document->GetOptions() : nullptr;
        return options && !options->ExportObjs().empty() ? &options->ExportObjs() : nullptr;
    }

    IfComponent* m_component;
    D3Document* m_sourceDocument;
};

} // namespace converters
