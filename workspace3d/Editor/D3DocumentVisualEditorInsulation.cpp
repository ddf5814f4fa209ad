// Isolation mode: while the editor holds an insulation tool, its views show only the isolated
// components and bodies and what leads to them. The tool is the draw filter of the mode.
#include "workspace3d/Editor/D3DocumentVisualEditor.h"

#include <algorithm>

#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfObjectId.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/WrapperUtil.h"

namespace {

CompTrObject<const IfSomething> AsConst(const CompTrObject<IfSomething>& object)
{
    CompTrObject<const IfSomething> view(object.obj, object.component, object.editComponent);
    static_cast<CompTrObjectInfo&>(view) = object;
    return view;
}

// The bodies an operation ends in: the threads it began or changed, where they went.
std::vector<CompTrObject<IfSomething>> ThreadsOfOperation(const CompTrObject<IfSomething>& object)
{
    std::vector<CompTrObject<IfSomething>> threads;
    const PartRebuildResult* part = object.component->ReturnPartRebuildResult();
    const IfObjectId* id = QueryInterface<IfObjectId>(object.obj);
    if (!part || !id)
        return threads;
    const DetailSolid& solid = part->GetDetailSolid();
    const DetailSolid::OperationThreads* own = solid.GetOperationThreads(id->GetObjectId());
    if (!own)
        return threads;
    for (const auto* ids : {&own->created, &own->modified})
        for (unsigned threadId : *ids)
            if (ShellThread* thread = solid.GetById(solid.GetFinalId(threadId))) {
                CompTrObject<IfSomething> body = object;
                body.obj = static_cast<IfShellThreadWrapper*>(thread);
                if (std::find(threads.begin(), threads.end(), body) == threads.end())
                    threads.push_back(body);
            }
    return threads;
}

} // namespace

bool D3DocumentVisualEditor::ResolveInsulateObject(CompTrObject<IfSomething>& object) const
{
    if (!object.obj || !object.component)
        return false;
    IfComponent* edit = GetEditComponent(false);
    CompTrObject<IfSomething> thread = object;
    const bool inEdit =
        edit && (WrapperUtil::IsSameComponent(edit, object.component) ||
                 edit->GetComponentPath().IsSubDirectory(object.component->GetComponentPath()));
    if (inEdit && WrapperUtil::GetShellThreadByWrapper(thread, 2)) {
        object = thread;
    } else if (const IfAssmComponent* instance = QueryInterface<IfAssmComponent>(object.obj);
               instance && instance->GetComponent()) {
        object.obj = instance->GetComponent();
    } else if (!QueryInterface<IfComponent>(object.obj)) {
        return false;
    }
    // The whole model is no isolation.
    const IfComponent* asComponent = QueryInterface<IfComponent>(object.obj);
    return !(asComponent && WrapperUtil::IsSameComponent(asComponent, GetTopComponent(false)));
}

void D3DocumentVisualEditor::GetInsulateObjects(std::vector<CompTrObject<IfSomething>>& out,
                                                const D3EditorGroup* group) const
{
    if (!group)
        group = GetEditGroup();
    if (!group)
        return;
    for (std::size_t i = 0; i < group->Count(); ++i) {
        CompTrObject<IfSomething> member;
        if (!group->GetObject(member, i, false))
            continue;
        std::vector<CompTrObject<IfSomething>> contributed{member};
        if (QueryInterface<IfSomething>(member.obj, iid::IfPartOperation))
            contributed = ThreadsOfOperation(member);
        for (CompTrObject<IfSomething>& object : contributed)
            if (ResolveInsulateObject(object))
                out.push_back(object);
    }
}

bool D3DocumentVisualEditor::InsulateModeStart(
    const std::vector<CompTrObject<IfSomething>>* objects)
{
    std::vector<CompTrObject<IfSomething>> collected;
    if (!objects) {
        GetInsulateObjects(collected, nullptr);
        objects = &collected;
    }
    IfComponent* top = GetTopComponent(false);
    if (objects->empty() || !top)
        return false;
    m_insulation = std::make_shared<InsulationTool>(*top);
    for (const CompTrObject<IfSomething>& object : *objects)
        m_insulation->Mark(AsConst(object));
    InsulateModeRefresh();
    return true;
}

bool D3DocumentVisualEditor::InsulateModeStop()
{
    if (!m_insulation)
        return false;
    m_insulation.reset();
    InsulateModeRefresh();
    return true;
}

void D3DocumentVisualEditor::InsulateModeRefresh()
{
    // Type 2 drops the top component's draw data first: the filter decides anew.
    Redraw(2);
}

void D3DocumentVisualEditor::Insulate(const CompTrObject<const IfSomething>& object)
{
    if (!m_insulation)
        return;
    m_insulation->Mark(object);
    InsulateModeRefresh();
}

void D3DocumentVisualEditor::Insulate(const D3EditorGroup& group)
{
    if (!m_insulation || group.Count() == 0)
        return;
    std::vector<CompTrObject<IfSomething>> objects;
    GetInsulateObjects(objects, &group);
    for (const CompTrObject<IfSomething>& object : objects)
        m_insulation->Mark(AsConst(object));
}

void D3DocumentVisualEditor::DeInsulate(const CompTrObject<const IfSomething>& object)
{
    if (!m_insulation)
        return;
    m_insulation->Unmark(object);
    InsulateModeRefresh();
}

bool D3DocumentVisualEditor::IsInsulated(const CompTrObject<const IfSomething>& object) const
{
    if (!m_insulation)
        return false;
    D3EditorGroup group;
    group.Add(CompTrObject<IfSomething>(const_cast<IfSomething*>(object.obj), object.component,
                                        object.editComponent));
    std::vector<CompTrObject<IfSomething>> objects;
    GetInsulateObjects(objects, &group);
    return std::any_of(objects.begin(), objects.end(), [this](const auto& expanded) {
        return m_insulation->IsMarked(AsConst(expanded));
    });
}

bool D3DocumentVisualEditor::InsulatedGetGabarit(MbCube& box) const
{
    return m_insulation && m_insulation->GetMarkedGabarit(box);
}

void D3DocumentVisualEditor::GetInsulatedObjects(std::vector<CompTrObject<IfSomething>>& out) const
{
    if (m_insulation)
        m_insulation->GetMarkedObjects(out);
}
