#pragma once
// The model core's component: a node of the component tree of one model that holds a part
// (its own objects). The owner of a component outlives it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "basekit/RcBase.h"
#include "basekit/SPtr.h"
#include "geomix/MbMatrix3D.h"
#include "partmodel3d/DismantleParams.h"
#include "partmodel3d/IfCollectionName.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfD3Assembly.h"
#include "partmodel3d/IfDisplayOptions.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/SmoothEdges.h"

class D3Document;

namespace model {

class MixDataStore;

class D3Model;

class Component final : public IfComponent,
                        public IfD3Assembly,
                        public IfCollectionName,
                        public RcBaseSafe
{
public:
    // A component with a new part holding its system objects.
    Component(D3Model& model, Component* owner, std::uint32_t id);
    // A component whose part the file reader fills.
    Component(D3Model& model, Component* owner, std::uint32_t id, PartRebuildResult::Empty);
    ~Component() override;

    void* QueryInterfaceCast(unsigned id) const override;

    D3Model* GetModel() const override { return &m_model; }
    PartRebuildResult* ReturnPartRebuildResult() const override { return m_part.get(); }
    IfComponent* GetOwnerComponent() const override { return m_owner; }
    std::uint32_t GetComponentId() const override { return m_id; }
    ComponentPath GetComponentPath(bool withSelf = true) const override;
    // The components of the instances the part lists, in list order.
    std::size_t GetSubComponentCount() const override;
    IfComponent* GetSubComponent(std::size_t index) const override;
    IfSomething* GetDefaultObject(unsigned number) const override;
    IfFeature* FindObject(const MbName& name, unsigned objType, bool checkType,
                          bool deep) const override;
    bool IsSame(const IfComponent& other) const override { return &other == this; }
    const std::wstring& GetComponentKey() const override { return m_key; }
    IfComponent* GetAssemblyComponent() const override { return const_cast<Component*>(this); }

    // For the file reader: a component read takes the key it was saved with. Refused (false,
    // the key kept) for a text that IsComponentKey does not accept.
    bool SetComponentKey(std::wstring key);
    bool CalcSmoothEdges() const override;
    std::shared_ptr<const SmoothEdges> GetSmoothEdges() const override;
    void ResetDrawData() const override { m_smoothEdges.reset(); }

    PartRebuildResult& GetPart() const { return *m_part; }

    // As the simplified-assembly state (2184): a document's own component is loaded, names no
    // collection, and has components to load when an instance below it is not loaded.
    std::wstring GetCollectionName() const override { return {}; }
    bool HasComponentsToLoad() const override { return ::HasComponentsToLoad(*this); }

    // The placement matrix of the embodiment this component is the top of (its axes may be
    // turned against the model's), in memory only; the identity for a new component.
    const MbMatrix3D& GetPlacementMatrix() const { return m_placementMatrix; }
    void SetPlacementMatrix(const MbMatrix3D& matrix) { m_placementMatrix = matrix; }

    // As an assembly (Assembly3D), the session state that the editors set, in memory only:
    // the mark of the top component of a simplified assembling, the dismantled (exploded) view,
    // and the documents whose components are being edited in place in it (one entry per begin,
    // so nested begins of one document need as many ends).
    void SetComponentTopForSimplifiedAssembling(bool on) { m_topForSimplified = on; }
    bool IsComponentTopForSimplifiedAssembling() const { return m_topForSimplified; }
    void SetDismantled(bool on) { m_dismantled = on; }
    bool IsDismantled() const override { return m_dismantled; }
    // The dismantle parameters of the assembly (in memory only).
    const DismantleComponentsParameters& GetDismantleParams() const { return m_dismantleParams; }
    void SetDismantleParams(DismantleComponentsParameters params)
    {
        m_dismantleParams = std::move(params);
    }
    void BeginInPlaceMode(const D3Document* document);
    // False when the document was not in in-place mode.
    bool EndInPlaceMode(const D3Document* document);
    bool IsInPlaceMode(const D3Document* document) const;

    // The display options the host shows the component with (interface 3016); null: none.
    void SetDisplayOptions(SPtr<IfDisplayOptions> options) { m_displayOptions = std::move(options); }

private:
    D3Model& m_model;
    Component* m_owner;
    std::uint32_t m_id;
    std::unique_ptr<PartRebuildResult> m_part;
    std::wstring m_key;
    // Computed on request, through a const component as readers hold it.
    mutable std::shared_ptr<const SmoothEdges> m_smoothEdges;
    bool m_topForSimplified = false;
    bool m_dismantled = false;
    DismantleComponentsParameters m_dismantleParams;
    MbMatrix3D m_placementMatrix;
    SPtr<IfDisplayOptions> m_displayOptions;
    std::vector<const D3Document*> m_inPlaceDocuments;
    std::unique_ptr<MixDataStore> m_mixStore; // answers 2177 and 2004
};

// The top component of the embodiment the component shows: itself for a component of a model,
// the source's for the component an instance inserts; null for an instance showing nothing.
Component* ShownEmbodimentTop(IfComponent& component);

// A new component key: a random UUID, unique without any registry of keys.
std::wstring MakeComponentKey();

// Whether the text has the form of a component key: a UUID's text form, in lower case as keys
// are made, since keys are compared as texts.
bool IsComponentKey(std::wstring_view text);

} // namespace model
