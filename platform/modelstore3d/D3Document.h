#pragma once
// A 3D document: a part (type 4), an assembly (6) or a technological assembly (8). It owns its
// model (the top component with its part), its embodiments, its naming service, the links of
// its product metadata to its geometry, its own 3D options, and an alive token through which
// weak references (DocumentWeakRef) tell that it still exists.
//
// Made by Create (new, with the part's system objects) or CreateEmpty (for the file reader,
// which supplies every object). Destroying the document expires the alive token first. Used on
// the UI thread; the model is changed through the controllers.
#include <cstdint>
#include <memory>
#include <optional>

#include "filemodel/VexlorDocument.h"
#include "draw3d/ViewProjection.h"
#include "geomix/MbPath.h"
#include "modelstore3d/BaseTechnicalDemand.h"
#include "modelstore3d/CollectionsContainers.h"
#include "modelstore3d/Dirty.h"
#include "modelstore3d/DocRefsUpdate.h"
#include "modelstore3d/EmbodimentsTree.h"
#include "modelstore3d/ViewProjectionContainer.h"
#include "partmodel3d/D3Model.h"
#include "prefstore/DocComponentOpt3D.h"
#include "prodmeta/IProductGeometryObjects3D.h"
#include "uishell/SysDocumentType.h"

class D3Document final : public VexlorDocument
{
public:
    // Null for a type that is not a 3D document type.
    static std::unique_ptr<D3Document> Create(SysDocumentType type);
    static std::unique_ptr<D3Document> CreateEmpty(SysDocumentType type);
    ~D3Document() override;

    SysDocumentType GetDocumentType() const { return m_type; }
    bool IsAssembly() const { return m_type != SysDocumentType::dt_3DPart; }

    model::D3Model& GetModel() const { return *m_model; }
    // The top component of the embodiment at the path (empty: the main one); null when there
    // is no such embodiment. With addRef the caller receives a reference it releases.
    IfComponent* GetTopComponent(bool addRef, const MbPath& embodimentPath = {}) const;

    EmbodimentsTree& GetEmbodiments() { return m_embodiments; }
    const EmbodimentsTree& GetEmbodiments() const { return m_embodiments; }
    // Adds an embodiment below the one at parentPath, with a new top component; its path, or
    // nothing when there is no such parent.
    std::optional<MbPath> AddEmbodiment(const MbPath& parentPath, std::wstring marking);

    // The bounding box of the model waits to be computed again at the highest level asked for
    // since it was last computed; none asks for nothing.
    void SetDirtyGabarit(Dirty dirty);
    Dirty GetDirtyGabarit() const { return m_dirtyGabarit; }
    bool IsDirtyGabarit() const { return m_dirtyGabarit != Dirty::none; }

    // The document's technical demands; null while it has none. The controllers set them
    // (controller::tdem), inside a model change.
    BaseTechnicalDemand* GetTechnicalDemand() const { return m_technicalDemand.get(); }
    void SetTechnicalDemand(std::unique_ptr<BaseTechnicalDemand> demand)
    {
        m_technicalDemand = std::move(demand);
    }

    UniqueName* GetUniqueName() override { return &m_model->GetUniqueName(); }

    // The document's own 3D options, which its components go by (how smooth edges are shown...).
    // Kept in memory only: the document file does not hold them.
    DocComponentOpt3D& GetComponentOptions() { return m_options; }
    const DocComponentOpt3D& GetComponentOptions() const { return m_options; }

    // Computes the smooth edges of every body of the model: the top component of each
    // embodiment and every component below one compute and keep theirs
    // (IfComponent::CalcSmoothEdges). Whether all of them could.
    bool CalcSmoothEdges();

    // The values the document takes by reference from other objects: their holders register
    // with the state, and UpdateAllRefs brings them up to date (nothing while an update runs).
    DocRefsUpdateState* GetRefsUpdateState() { return &m_refsUpdate; }
    void UpdateAllRefs() { m_refsUpdate.Update(*this); }

    // The geometry collections of the document's embodiments.
    CollectionsContainersManager& GetCollectionsContainerManager() { return m_collections; }
    const CollectionsContainersManager& GetCollectionsContainerManager() const
    {
        return m_collections;
    }

    IProductGeometryObjects3D& GetProductGeometryObjects() { return m_geometryObjects; }
    const IProductGeometryObjects3D& GetProductGeometryObjects() const { return m_geometryObjects; }

    // The token that weak references watch; made on first use.
    const std::shared_ptr<bool>& GetAliveToken();

    // What the document hides of its own objects: one bit per kind of object (the hide commands
    // number them 0 to 16); none at first. In memory only.
    std::uint32_t GetHideFlags() const { return m_hide; }
    void SetHideFlags(std::uint32_t flags) { m_hide = flags; }
    // What the document hides inside the component instances of its assembly: one bit per kind
    // of object (the hide commands number them 0 to 16); none at first. In memory only.
    std::uint32_t GetHideInstancesFlags() const { return m_hideInstances; }
    void SetHideInstancesFlags(std::uint32_t flags) { m_hideInstances = flags; }
    // The surfaces of the instances (bit 5), as the assembly sets it.
    static constexpr std::uint32_t hideInstancesSurfacesBit = 5;
    void SetHideInstancesSurfaces(bool hide)
    {
        const std::uint32_t bit = 1U << hideInstancesSurfacesBit;
        m_hideInstances = hide ? (m_hideInstances | bit) : (m_hideInstances & ~bit);
    }

    // The document's named view orientations; in memory only.
    ViewProjectionContainer& GetViewProjectionContainer() { return m_projections; }
    const ViewProjectionContainer& GetViewProjectionContainer() const { return m_projections; }
    // The view the document was last shown with (its first window starts with it).
    const ViewProjection& GetViewProjection() const { return m_view; }
    void SetViewProjection(const ViewProjection& view) { m_view = view; }

private:
    std::uint32_t m_hide = 0;
    ViewProjectionContainer m_projections;
    ViewProjection m_view;
    std::uint32_t m_hideInstances = 0;
    D3Document(SysDocumentType type, bool empty);

    SysDocumentType m_type;
    std::unique_ptr<model::D3Model> m_model;
    EmbodimentsTree m_embodiments;
    IProductGeometryObjects3D m_geometryObjects;
    std::shared_ptr<bool> m_alive;
    Dirty m_dirtyGabarit = Dirty::none;
    std::unique_ptr<BaseTechnicalDemand> m_technicalDemand;
    DocComponentOpt3D m_options;
    DocRefsUpdateState m_refsUpdate;
    CollectionsContainersManager m_collections{*this};
};
