#include "workspace3d/Editor/D3DocumentVisualEditor.h"

#include "diagkit/Assert.h"
#include "partmodel3d/Assembly3D.h"
#include "partmodel3d/ComponentPasses.h"
#include "partmodel3d/IfAnySurface.h"
#include "prefstore/EnvDrawOpt.h"
#include "workspace3d/Editor/D3PiecePicker.h"
#include "workspace3d/Windows/D3PaintManager.h"

D3DocumentVisualEditor::D3DocumentVisualEditor(D3PaintManager& paintManager, D3Assembly& assembly,
                                               bool attach)
    : D3AssemblyEditor(assembly), m_paintManager(paintManager),
      m_tmpObjects(std::make_unique<D3EditorGroup>()),
      m_chooseTmpObjects(std::make_unique<D3EditorGroup>()),
      m_phantoms(std::make_unique<D3EditorGroup>()),
      m_objPicker(NewD3PiecePicker(NewD3ObjPicker())), m_plmEvents(CreatePLMObjectEvents())
{
    m_chooseGroups.reserve(1);
    if (attach) {
        m_paintManager.SetD3Editor(this);
        m_attached = true;
    }
    try {
        m_diskreteState = GetCursorRounding() ? 1 : 0;
        m_chooseGroups.push_back(std::make_unique<D3PartChooseGroup>(ChooseIndex3D(0)));
        m_curvatureTool = SPtr<CurvatureTool>(new CurvatureTool(GetTopComponent(false)));
        m_deviationTool = SPtr<DeviationTool>(new DeviationTool);
        if (Assembly3D* top = AsAssembly3D(GetTopComponent(false)))
            top->SetComponentTopForSimplifiedAssembling(true);
    } catch (...) {
        // The paint manager must not keep the reference of an editor that is not made.
        if (m_attached)
            m_paintManager.DetachD3Editor(this);
        throw;
    }
}

D3DocumentVisualEditor::~D3DocumentVisualEditor()
{
    for (const auto& group : m_chooseGroups)
        group->Flush();
    m_tmpObjects.reset();
    m_chooseTmpObjects.reset();
    m_phantoms.reset();
    m_highlighted.clear();
    SetCurrentPlanarObject(nullptr, true);
    m_plmEvents.reset();
    m_curvatureTool.reset();
    m_chooseGroups.clear();
    m_deviationTool.reset();
}

void* D3DocumentVisualEditor::QueryInterfaceCast(unsigned id) const
{
    auto* self = const_cast<D3DocumentVisualEditor*>(this);
    switch (id) {
    case IfD3VisualEditor::InterfaceId:
        return static_cast<IfD3VisualEditor*>(self);
    case IfD3ChooseManager::InterfaceId:
        return static_cast<IfD3ChooseManager*>(self);
    case IfD3DrawManager::InterfaceId:
        return static_cast<IfD3DrawManager*>(self);
    case IfOGLPhantomManager::InterfaceId:
        return static_cast<IfOGLPhantomManager*>(self);
    case IfSAEditor::InterfaceId:
        return static_cast<IfSAEditor*>(self);
    default:
        return D3AssemblyEditor::QueryInterfaceCast(id);
    }
}

void D3DocumentVisualEditor::AfterCreating(bool)
{
    // The document keeps no product data changed from outside and no information objects of
    // source files yet: nothing to bring up to date.
}

bool D3DocumentVisualEditor::IsNoname() const
{
    return GetFileName().length() == 0;
}

D3PartChooseGroup* D3DocumentVisualEditor::GetChooseGroup(ChooseIndex3D index) const
{
    for (const auto& group : m_chooseGroups)
        if (group->GetChooseIndex() == index)
            return group.get();
    return nullptr;
}

std::unique_ptr<ISequencingOfActions>
D3DocumentVisualEditor::SetObjPicker(std::unique_ptr<IObjPicker> picker)
{
    return m_objPicker.Install(std::move(picker));
}

CompTrObject<IfSomething>& D3DocumentVisualEditor::FindNearestObject(D3Window& window,
                                                                     const Point_<int>& point,
                                                                     PickerInput input,
                                                                     IObjPicker* picker,
                                                                     const IObjFindFilter* filter)
{
    IObjPicker* current = m_objPicker.Get();
    if (!VX_ASSERT_AS(current, "(m_objPicker)")) {
        static CompTrObject<IfSomething> none;
        none.Clear();
        return none;
    }
    return current->FindNearestObject(window, point, input, picker, filter,
                                      GetEditComponent(false));
}

const CompTrObject<IfSomething>* D3DocumentVisualEditor::GetCurrentPlanarObject() const
{
    return m_currentPlanarView.obj && m_currentPlanarView.component ? &m_currentPlanarView
                                                                      : nullptr;
}

void D3DocumentVisualEditor::SetCurrentPlanarObject(const CompTrObject<IfSomething>* object,
                                                    bool force)
{
    // A planar editor or a running command holds the plane.
    if (!force && (GetEditorFor3D() || ActiveProcessIsValid()))
        return;
    SetPseudoPlanarObject(nullptr, force);
    IfAnySurface* surface = object && object->obj && object->component
                                ? QueryInterface<IfAnySurface>(object->obj)
                                : nullptr;
    if (!surface || !surface->IsPlanar()) {
        m_currentPlanar = CompWrObject<IfSomething>();
        m_currentPlanarView.Clear();
        return;
    }
    CompTrObject<IfSomething> stored(surface, object->component,
                                     object->editComponent ? object->editComponent
                                                           : GetEditComponent(false));
    static_cast<CompTrObjectInfo&>(stored) = *object;
    m_currentPlanar = CompWrObject<IfSomething>(stored);
    m_currentPlanarView = m_currentPlanar.ToCompTr();
}

void D3DocumentVisualEditor::SetPseudoPlanarObject(const CompTrObject<IfSomething>*, bool force)
{
    if (!force && GetEditorFor3D())
        return;
    // No object of the model carries a plane for it yet: nothing to keep.
}

void D3DocumentVisualEditor::GetGabarit(MbCube& box, bool, bool) const
{
    box.SetEmpty();
    if (const IfComponent* top = GetTopComponent(false))
        model::AddComponentGabarit(*top, box);
    m_meshManager->AddYourGabaritTo(box);
}

void D3DocumentVisualEditor::GetWeightCentre(MbCartPoint3D& centre) const
{
    MbCube box;
    GetGabarit(box, false, true);
    if (box.IsEmpty()) {
        centre = MbCartPoint3D();
        return;
    }
    const MbCartPoint3D& lo = box.GetMin();
    const MbCartPoint3D& hi = box.GetMax();
    centre = MbCartPoint3D((lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2);
}

IfD3VisualEditor* CreateD3DocumentVisualEditor(D3PaintManager& paintManager, D3Assembly& assembly,
                                               bool skipDocumentUpdates)
{
    auto* editor = new D3DocumentVisualEditor(paintManager, assembly, true);
    editor->AddRef();
    editor->AfterCreating(skipDocumentUpdates);
    return editor;
}
