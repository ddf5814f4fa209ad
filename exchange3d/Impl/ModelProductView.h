#pragma once
// What the part and assembly adapters share: the component they show, the document that holds
// it, its name, its own bodies and its product attributes.
#include "basekit/Utf8.h"
#include "exchange3d/Impl/ConvUtils/AnnotationItems.h"
#include "exchange3d/Impl/ConvUtils/BodyItems.h"
#include "exchange3d/Impl/ConvUtils/ComponentAttrs.h"
#include "exchange3d/Impl/ConvUtils/ConvAttrs.h"
#include "exchange3d/Impl/ConvUtils/CurveItems.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/Impl/ModelComponent.h"
#include "exchange3d/Impl/ModelDocument.h"
#include "exchange3d/Impl/ModelUserInstance.h"
#include "geomix/exchange/ModelExchange.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/mass/IfMixDataOwner.h"


namespace converters {

template <class Interface>
class ModelProductView : public Interface, public ModelComponent
{
public:
    ModelProductView(ModelDocument* document, IfComponent& component, D3Document* source)
        : ModelComponent(document), m_component(&component), m_sourceDocument(source),
          m_userObjects(utils::CollectUserObjects(component))
    {
    }

    // The source document's file name without folder and extension; without one, the name the
    // component is shown with.
    std::string GetName() const override
    {
        if (m_sourceDocument)
            if (const std::wstring stem = utils::FileStemOf(m_sourceDocument->GetFileName());
                !stem.empty())
                return strings::ToUtf8(stem);
        return strings::ToUtf8(utils::ComponentDisplayName(*m_component));
    }

    // With a selection to export, the top component hands over the selected bodies and
    // nothing else hands over anything.
    void GetItems(std::vector<SPtr<MbItem>>& items, MbeItemKindRequest kind, bool) override
    {
        const std::vector<CompTrObject<IfSomething>>* selection = Selection();
        const utils::ItemOptions options = ItemOptions();
        if (!selection) {
            utils::CollectBodyItems(*m_component, kind, options, items);
            utils::CollectCurveAndPointItems(*m_component, kind, options.labels, items);
            utils::CollectAnnotationItems(*m_component, m_sourceDocument, kind, TextForm(),
                                          options.labels, items);
        }
        else if (!m_component->GetOwnerComponent())
            utils::CollectSelectedBodyItems(*m_component, *selection, kind, options, items);
    }

    // The product information, who made it, its own colour, then its key, the user's
    // properties, density and mass where the options ask for them.
    std::vector<SPtr<MbAttribute>> GetAttributes() const override
    {
        return utils::GetProductAttributes(*m_component, IsAssemblyView(), GetName(),
                                           m_sourceDocument, true, m_document);
    }

    IfComponent& GetComponent() const { return *m_component; }
    D3Document* GetSourceDocument() const { return m_sourceDocument; }

protected:
    virtual bool IsAssemblyView() const = 0;

    utils::ItemOptions ItemOptions() const
    {
        const ConvData* options = m_document ? m_document->GetOptions() : nullptr;
        return {m_document && m_document->IsNeedExportMIP(),
                options && options->IsNeedExportLabelObjs(), m_document && m_document->IsNeedExportGUID()};
    }

    // How annotations give their text; text only without options.
    eTextForm TextForm() const
    {
        const ConvData* options = m_document ? m_document->GetOptions() : nullptr;
        return options ? options->GetAnnotationTextRepresentation() : tf_TextOnly;
    }

    // The objects the options select for export; null for the whole model.
    const std::vector<CompTrObject<IfSomething>>* Selection() const
    {
        const ConvData* options = m_document ? m_document->GetOptions() : nullptr;
        return options && !options->ExportObjs().empty() ? &options->ExportObjs() : nullptr;
    }

    // The next exportable user object as an instance; null once they are all out, and always
    // with a selection to export.
    SPtr<ItModelInstance> NextUserInstance()
    {
        if (Selection() || m_userObjects.empty())
            return nullptr;
        SPtr<IfSomething> object = std::move(m_userObjects.front());
        m_userObjects.pop_front();
        return SPtr<ItModelInstance>(new UserInstance(std::move(object), m_component));
    }

    IfComponent* m_component;
    D3Document* m_sourceDocument;
    std::deque<SPtr<IfSomething>> m_userObjects;
};

} // namespace converters
