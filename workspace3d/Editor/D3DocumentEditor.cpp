#include "workspace3d/Editor/D3DocumentEditor.h"

#include "diagkit/Assert.h"
#include "filemodel/MdUndoProcessor.h"
#include "filemodel/VexDocEditorRegistrar.h"
#include "history3d/IManager.h"
#include "modelctl3d/TechnicalDemands.h"
#include "modelstore3d/D3DocRegistrar.h"
#include "modelstore3d/D3DocUtils.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentUtils.h"
#include "modelstore3d/SpcSlaveTable.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/IfPrimitive.h"
#include "partmodel3d/LocalUniqueName.h"
#include "partmodel3d/PartRebuildResult.h"
#include "prodmeta/IfProductDataAggregator.h"
#include "uishell/SelectNotify.h"
#include "workspace3d/Editor/D3PartEditGroup.h"
#include "workspace3d/Editor/Impl/D3EditorEvents.h"
#include "workspace3d/Editor/Impl/DirtyMenuAfterSelection.h"
#include "workspace3d/Editor/TechnicalDemands.h"
#include "workspace3d/Editor/VariableNames.h"
#include "workspace3d/SetupOpt/CfgIfc.h"
#include "workspace3d/Utilities/IObject3DEvents.h"
#include "workspace3d/Utilities/ISelectionManager3DEvents.h"

namespace {

// The command a stopped process gets: its stop was asked from outside (by the editor).
constexpr unsigned createPrObjAfterAbortStop = 62345;

// The interfaces of objects other than features that may be selected.
constexpr unsigned selectableInterfaces[] = {2011, 2302, 2258, 2319, 2380, 2396, 2397};

// The RefreshRebuldSP value of the refresh that a new editor asks of the bill-of-materials table.
constexpr int refreshOnEditorMade = 6;

// The D2D3DocumentEditor part's connection slots of the product-data signals.
constexpr std::size_t mainPropertiesSlot = 0;
constexpr std::size_t groupPropertiesSlot = 1;
constexpr std::size_t partsRemovedSlot = 2;

} // namespace

D3DocumentEditor::D3DocumentEditor(D3Document& document)
    : m_document(&document), m_editGroup(std::make_unique<D3PartEditGroup>()),
      m_undoManager(undoredo::CreateManager(&document)),
      m_events(std::make_unique<D3EditorEvents>(this)),
      m_selectionEvents(CreateSelectionManager3DEvents()), m_objectEvents(CreateObject3DEvents())
{
    D3DocRegistrar::Get().Hold(document);
    model::editor::utils::RefreshSpcSlaveTable(GetEditComponent(false), false, refreshOnEditorMade);
    ListenToProductData();
}

D3DocumentEditor::~D3DocumentEditor()
{
    VexDocEditorRegistrar& editors = VexDocEditorRegistrar::Instance();
    if (editors.Find(*m_document) == static_cast<D2D3DocumentEditor*>(this))
        editors.Remove(*m_document);
    m_editGroup->Flush();
    m_editGroup.reset();
    if (!D3DocRegistrar::Get().Release(*m_document, false))
        delete m_document;
    m_bindingEditor.reset();
    m_objectEvents.reset();
    m_selectionEvents.reset();
    m_events.reset();
    m_localUniqueName.reset();
    m_undoManager.reset();
    m_sketchEditor.reset();
}

void D3DocumentEditor::ListenToProductData()
{
    IfProductDataAggregator& aggregator = m_document->GetProductDataAggregator();
    GetConnectionSlot(partsRemovedSlot) = aggregator.ConnectOnProductPartsRemoved(
        [this](const std::set<UniqueMetaObjectKey>& keys) { OnProductPartsRemoved(keys); });
    const auto forwardChanged = [this](const ChangeMetaSignalInfo& info) {
        if (info.valueChanged)
            EvChangeProductPropery(info.key, info.propName, info.newValue);
    };
    GetConnectionSlot(mainPropertiesSlot) =
        aggregator.GetMainProductData().ConnectOnChangePropery(forwardChanged);
    GetConnectionSlot(groupPropertiesSlot) =
        aggregator.GetGroupProductData().ConnectOnChangePropery(forwardChanged);
}

void* D3DocumentEditor::QueryInterfaceCast(unsigned id) const
{
    auto* self = const_cast<D3DocumentEditor*>(this);
    switch (id) {
    case IfSomething::InterfaceId:
    case IfD3Editor::InterfaceId:
        return static_cast<IfD3Editor*>(self);
    case IfD3SelectionManager::InterfaceId:
        return static_cast<IfD3SelectionManager*>(self);
    case D2D3DocumentEditor::InterfaceId:
        return static_cast<D2D3DocumentEditor*>(self);
    default:
        return nullptr;
    }
}

std::unique_ptr<ISequencingOfActions> D3DocumentEditor::BeginChange()
{
    return m_undoManager->BeginTransaction();
}

bool D3DocumentEditor::IsAssembly() const
{
    const SysDocumentType type = m_document->GetDocumentType();
    return type == SysDocumentType::dt_3DAssembly || type == SysDocumentType::dt_3DAssemblyTech;
}

IfComponent* D3DocumentEditor::GetTopComponent(bool addRef) const
{
    IfComponent* top =
        m_document->GetTopComponent(addRef, m_document->GetEmbodiments().GetCurrentPath());
    VX_ASSERT(top);
    return top;
}

bool D3DocumentEditor::IsEditComponent(const IfComponent* component) const
{
    if (!component)
        return false;
    const IfComponent* edited = GetEditComponent(false);
    return edited && (edited == component || edited->IsSame(*component));
}

VexlorDocument* D3DocumentEditor::GetDocument() const
{
    return m_document;
}

bool D3DocumentEditor::SetNewEditDocument(D3Document* document)
{
    return document && SetNewDocument(*document);
}

bool D3DocumentEditor::IsChanged() const
{
    return GetD3EditDocument()->IsChanged();
}

void D3DocumentEditor::SetChanged(bool changed, bool dirtyGabarit)
{
    D3Document* edited = GetD3EditDocument();
    edited->SetChanged(changed);
    Dirty dirty = Dirty::none;
    if (changed) {
        SetAutoChanged(true);
        if (edited->IsDirtyGabarit() || dirtyGabarit)
            dirty = Dirty::all;
    }
    SetDirtyGabarit(dirty, edited != m_document);
}

void D3DocumentEditor::SetDirtyGabarit(Dirty dirty, bool)
{
    m_document->SetDirtyGabarit(dirty);
}

std::wstring D3DocumentEditor::GetFileName() const
{
    return m_document->GetFileName();
}

PartRebuildResult* D3DocumentEditor::ReturnEditComponentRebuildResult() const
{
    IfComponent* component = GetEditComponent(false);
    return component ? component->ReturnPartRebuildResult() : nullptr;
}

D3EditorGroup* D3DocumentEditor::GetEditGroup() const
{
    return m_editGroup.get();
}

void D3DocumentEditor::BeginBinding(IfSomething*, IfD3SplineFormEditor& editor)
{
    if (m_bindingEditor)
        return;
    m_bindingEditor = SPtr<IfD3SplineFormEditor>(&editor);
    editor.ApplyToModel();
}

bool D3DocumentEditor::EndBinding(bool apply)
{
    if (!m_bindingEditor)
        return false;
    bool result = false;
    if (apply)
        result = m_bindingEditor->FinishEdit();
    else
        m_bindingEditor->CancelEdit();
    m_bindingEditor.reset();
    return result;
}

BaseTechnicalDemand* D3DocumentEditor::GetBaseTDem(bool create)
{
    return GetOrCreateBaseTDem(GetD3EditDocument(), create);
}

bool D3DocumentEditor::UpdateBaseTDem(const TeBaseText& text, bool undoable)
{
    if (!GetBaseTDem(true))
        return false;
    std::unique_ptr<ISequencingOfActions> change;
    if (undoable)
        change = BeginChange();
    return controller::RunLocked(controller::tdem::SetText(*GetD3EditDocument(), text)) != 0;
}

std::unique_ptr<D3DeleteEmptyTDemKeeper> D3DocumentEditor::LockEmptyTDem()
{
    D3Document* edited = GetD3EditDocument();
    if (edited->GetTechnicalDemand())
        return nullptr;
    return std::make_unique<D3DeleteEmptyTDemKeeper>(*edited);
}

bool D3DocumentEditor::IsBaseTDemStartNumerate() const
{
    return IsTDemStartNumerate(GetD3Document());
}

ID3EditorEvents& D3DocumentEditor::Events()
{
    return *m_events;
}

VexlorDocument* D3DocumentEditor::GetEditVexlorDocument() const
{
    return GetD3EditDocument();
}

MdUndoProcessor* D3DocumentEditor::GetUndoProc() const
{
    static MdUndoProcessor processor;
    return &processor;
}

bool D3DocumentEditor::StopCurrentProcess(PrProcess& process)
{
    if (!StopProcess(process))
        return false;
    process.ReceiveEvent(createPrObjAfterAbortStop, nullptr);
    return true;
}

bool D3DocumentEditor::UnselectAllObjects()
{
    UnselectAll(true);
    return true;
}

bool D3DocumentEditor::NeedCreateEmbodymentVars() const
{
    return GetCfgCreateEmbodimentVars3D();
}

void D3DocumentEditor::SetChangedDocument(D3Document& document, bool changed)
{
    document.SetChanged(changed);
    if (changed)
        SetAutoChanged(true);
}

bool D3DocumentEditor::IsGoodVariableName(const wchar_t* name) const
{
    const IfComponent* component = GetEditComponent(false);
    return !component || IsVariableNameFree(*component, name);
}

DocParamVariables D3DocumentEditor::GetVariablesContainer()
{
    if (PartRebuildResult* part = ReturnEditComponentRebuildResult())
        return DocParamVariables(part->GetEquParVar());
    m_spareVariables.Clear();
    return DocParamVariables(m_spareVariables);
}

AlgEquations D3DocumentEditor::GetEquationsContainer()
{
    if (PartRebuildResult* part = ReturnEditComponentRebuildResult())
        return AlgEquations(part->GetEquParVar());
    m_spareEquations.Clear();
    return AlgEquations(m_spareEquations);
}

void D3DocumentEditor::EdtMakeUniqueVarName(old::string& name)
{
    UniqueName& names = *GetD3Document()->GetUniqueName();
    // A part read from a file brings variables that the naming service has not given.
    if (const PartRebuildResult* part = ReturnEditComponentRebuildResult())
        for (const EquParVar::Variable& variable : part->GetEquParVar().GetVariables())
            names.AnalyzeUniqueVarName(variable.name);
    std::wstring unique = name.str();
    names.MakeUniqueVarName(unique);
    name = std::wstring_view(unique);
}

void D3DocumentEditor::AnalyzeUniqueVarName(const old::string& name)
{
    GetDocument()->GetUniqueName()->AnalyzeUniqueVarName(name.view());
}

void D3DocumentEditor::GetVariableExpression(const IfParVariable& variable,
                                             old::string& expression) const
{
    const PartRebuildResult* part = ReturnEditComponentRebuildResult();
    if (!part)
        return;
    if (const EquParVar::Variable* found = part->GetEquParVar().Find(variable.GetName()))
        expression = std::wstring_view(found->expression);
}

std::shared_ptr<UniqueName> D3DocumentEditor::GetLocalUniqueName()
{
    std::shared_ptr<UniqueName> names = m_localUniqueName.lock();
    if (!names) {
        names = vx3d::utils::names::MakeLocalUniqueName(*GetD3EditDocument()->GetUniqueName());
        m_localUniqueName = names;
    }
    return names;
}

bool D3DocumentEditor::IsEnabled(const CompTrObject<IfSomething>& object) const
{
    if (!object.obj || !object.component)
        return false;
    if (QueryInterface<IfFeature>(object.obj))
        return true;
    // A face, edge or vertex is the component's when the object that made it is.
    if (const IfPrimitive* primitive = QueryInterface<IfPrimitive>(object.obj)) {
        const IfFeature* owner = QueryInterface<IfFeature>(primitive->GetOwnerSomething(0));
        if (!owner)
            return true;
        const PartRebuildResult* part = object.component->ReturnPartRebuildResult();
        return part && part->IsExistObject(*owner);
    }
    for (unsigned id : selectableInterfaces)
        if (object.obj->QueryInterfaceCast(id))
            return true;
    return false;
}

void D3DocumentEditor::PostSelectOperation(const std::vector<CompTrObject<IfSomething>>&, dpGDIMode,
                                           bool, bool)
{
    SetDirtyMenuAfterSelection();
}

void D3DocumentEditor::ClearEditGroup()
{
    const bool hadMembers = m_editGroup->Count() != 0;
    m_editGroup->Flush();
    if (hadMembers && !IsLockSelectNotyfy()) {
        m_selectionEvents->NotifyUnselectAll(*m_document);
        EditGroupChanged();
    }
}

void D3DocumentEditor::ClearEnvironment(const IfComponent*)
{
    UnselectAll(true);
}

bool D3DocumentEditor::SetNewDocument(VexlorDocument& document)
{
    auto* next = dynamic_cast<D3Document*>(&document);
    if (!next)
        return false;
    if (next == m_document)
        return true;
    ClearEnvironment(nullptr);
    VexDocEditorRegistrar& editors = VexDocEditorRegistrar::Instance();
    if (editors.Find(*m_document) == static_cast<D2D3DocumentEditor*>(this))
        editors.Remove(*m_document);
    D3Document* old = m_document;
    m_document = next;
    m_undoManager = undoredo::CreateManager(next);
    ListenToProductData();
    D3DocRegistrar::Get().Hold(*next);
    if (!D3DocRegistrar::Get().Release(*old, false))
        delete old;
    editors.Add(*next, *this);
    SetAutoChanged(true);
    return true;
}

bool D3DocumentEditor::WriteToFile(const wchar_t* fileName, int first, int second)
{
    CheckRebuildNecessity(true, false);
    return d3doc::utils::Save(GetD3Document(), fileName, first, second, false);
}

bool D3DocumentEditor::IsActive(bool) const
{
    return true;
}

void D3DocumentEditor::WillActivate(GrSaveActInfo* saved)
{
    const bool wasActive = saved || IsActive(true);
    SetEditDocumentActive(true);
    if (!saved && !wasActive && IsActive(true))
        OnActivateDeactivate(true);
}

void D3DocumentEditor::WillDeactivate(GrSaveActInfo* saved)
{
    const bool wasActive = !saved && IsActive(true);
    SetEditDocumentActive(false);
    if (!saved && wasActive && !IsActive(true))
        OnActivateDeactivate(false);
}

void D3DocumentEditor::SetEditDocumentActive(bool active) const
{
    // An editor whose edit document has gone is reported and goes on with its own state.
    D3Document* edited = GetD3EditDocument();
    if (VX_ASSERT_AS(edited, "(m_document != __null)"))
        edited->SetActive(active);
}

void D3DocumentEditor::OnActivateDeactivate(bool activate)
{
    if (activate)
        Activate();
    else
        Deactivate();
}

bool D3DocumentEditor::CalcSmoothEdges(const IfComponent* component)
{
    D3Document* document = GetD3Document();
    if (!component)
        return document->CalcSmoothEdges();
    const SmoothEdgesOpt& options = document->GetComponentOptions().GetSmoothEdgesOptions();
    if (options.IsVisible() && options.IsColorDefault() && options.IsStyleDefault())
        return true;
    return component->CalcSmoothEdges();
}

void D3DocumentEditor::UpdateAllRefs()
{
    D3Document* document = GetD3EditDocument();
    const DocRefsUpdateState* state = document->GetRefsUpdateState();
    if (state && !state->IsUpdating())
        document->UpdateAllRefs();
}

void D3DocumentEditor::CommitChanged(const model::ChangedModels& models)
{
    D3Document* edited = GetD3EditDocument();
    const auto found = models.find(&edited->GetModel());
    if (found == models.end())
        return;
    model::BitTypes kinds = found->second;
    if (kinds.test(model::D3NotifyReloadDocument::Index) ||
        kinds.test(model::D3NotifyLoadDocument::Index))
        return;
    // Added features, and the part built, rebuilt or restored, leave the model new bodies.
    if (kinds.test(model::D3NotifyAddFeatures::Index) || kinds.test(model::D3NotifyBuild::Index) ||
        kinds.test(model::D3NotifyRebuild::Index) || kinds.test(model::D3NotifyRestore::Index))
        CalcSmoothEdges(nullptr);
    // A build or a restore only recomputes what the model already says.
    kinds.reset(model::D3NotifyBuild::Index);
    kinds.reset(model::D3NotifyRestore::Index);
    if (kinds.any())
        SetChangedDocument(*edited, true);
}

bool D3DocumentEditor::WantsHandleChanges(const model::DescriptionSet& models) const
{
    if (document::utils::WantsHandleChanges(m_document, models))
        return true;
    // A member seen through an instance is an object of the instance's source, whose own editor
    // may remove it: the selection hears the changes of those models too.
    for (std::size_t i = 0; i < m_editGroup->Count(); ++i) {
        const model::D3Model* model = (*m_editGroup)[i]->component->GetModel();
        if (model && models.count(model) != 0)
            return true;
    }
    return false;
}

std::unique_ptr<ISequencingOfActions>
D3DocumentEditor::BeginChanged(const model::D3NotifyReloadDocument& change)
{
    // Heard for the selection's sake only: another document's reload does not concern the editor.
    if (change.document != m_document)
        return {};
    SPtr<D3DocumentEditor> deactivated;
    if (GetActiveD2D3Editor() == static_cast<D2D3DocumentEditor*>(this)) {
        WillDeactivate(nullptr);
        deactivated = SPtr<D3DocumentEditor>(this);
    }
    if (change.document == m_document && change.newDocument)
        SetNewDocument(*change.newDocument);
    if (!deactivated)
        return {};
    return CreateActionOnDestoy(
        [editor = std::move(deactivated)] { editor->WillActivate(nullptr); });
}
