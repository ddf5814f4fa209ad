// Commands running in documents related to another: a document in which a component is shown is
// related to the component's document, both ways.
#include "cmdengine/PrManager.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAssmComponent.h"
#include "workspace3d/Editor/ActiveEditor.h"
#include "workspace3d/Editor/D3DocumentVisualEditor.h"
#include "workspace3d/Utilities/EditorDocumentNames.h"
#include "workspace3d/Windows/D3PMA.h"
#include "workspace3d/Windows/D3PaintManager.h"

#include <algorithm>

namespace {

using Names = MdDocumentOwnerNames;
using Editors = std::vector<D3DocumentVisualEditor*>;

D3DocumentVisualEditor* EditorOf(const D3PaintManager& manager)
{
    return dynamic_cast<D3DocumentVisualEditor*>(manager.GetIfD3VisualEditor(false));
}

Editors AllEditors()
{
    Editors editors;
    D3PMAIterator it;
    while (D3PaintManager* manager = it.NextD3PaintManager())
        if (D3DocumentVisualEditor* editor = EditorOf(*manager))
            editors.push_back(editor);
    return editors;
}

bool IsBusy(const D3DocumentVisualEditor& editor)
{
    return editor.ActiveProcessIsValid() || editor.IsSketchMode(false) || editor.IsRunBinding();
}

Names OwnerNames(const D3DocumentVisualEditor& editor)
{
    Names names;
    CollectEditorDocumentNames(editor, names);
    return names;
}

bool ComponentRefersTo(const IfComponent& component, const Names& names, int depth)
{
    for (std::size_t i = 0; i < component.GetSubComponentCount(); ++i) {
        const IfComponent* sub = component.GetSubComponent(i);
        if (!sub)
            continue;
        const auto* instance = QueryInterface<IfAssmComponent>(sub);
        const IfComponent* source = instance ? instance->GetSourceComponent() : nullptr;
        const D3Document* document = source ? GetDocument(*source) : nullptr;
        if (document && names.count(document->GetFileName()))
            return true;
        // Instances nest as deep as assemblies do; a cycle of documents is not followed forever.
        if (depth < 64 && ComponentRefersTo(source ? *source : *sub, names, depth + 1))
            return true;
    }
    return false;
}

bool RefersTo(const D3DocumentVisualEditor& editor, const Names& names)
{
    const IfComponent* top = editor.GetTopComponent(false);
    return !names.empty() && top && ComponentRefersTo(*top, names, 0);
}

Editors BusyOthers(const D3DocumentVisualEditor& editor)
{
    Editors busy;
    for (D3DocumentVisualEditor* other : AllEditors())
        if (other != &editor && IsBusy(*other))
            busy.push_back(other);
    return busy;
}

bool Holds(const Editors& editors, const D3DocumentVisualEditor* editor)
{
    return std::find(editors.begin(), editors.end(), editor) != editors.end();
}

// The busy editors related to the editor: those showing its documents, and those whose documents
// are shown in documents that use the editor's (or in the editor's own when none does).
Editors RelatedBusy(const D3DocumentVisualEditor& editor, bool first)
{
    Editors found;
    const Editors busy = BusyOthers(editor);
    if (busy.empty())
        return found;
    const Names names = OwnerNames(editor);
    for (D3DocumentVisualEditor* other : busy)
        if (RefersTo(*other, names)) {
            found.push_back(other);
            if (first)
                return found;
        }
    Editors users;
    for (D3DocumentVisualEditor* other : AllEditors())
        if (other != &editor && !IsBusy(*other) && RefersTo(*other, names))
            users.push_back(other);
    if (users.empty())
        users.push_back(const_cast<D3DocumentVisualEditor*>(&editor));
    for (D3DocumentVisualEditor* other : AllEditors()) {
        if (other == &editor || Holds(users, other) || !IsBusy(*other) || Holds(found, other))
            continue;
        const Names otherNames = OwnerNames(*other);
        if (std::any_of(users.begin(), users.end(),
                        [&](const D3DocumentVisualEditor* user) { return RefersTo(*user, otherNames); })) {
            found.push_back(other);
            if (first)
                return found;
        }
    }
    return found;
}

void StopProcesses(const Editors& editors)
{
    for (D3DocumentVisualEditor* editor : editors)
        if (PrManager* processes = editor->GetProcessManager())
            processes->StopAllProcesses();
}

} // namespace

bool D3PMA::ExistsActiveProcess(IfD3VisualEditor& editor)
{
    const auto* visual = dynamic_cast<const D3DocumentVisualEditor*>(&editor);
    return visual && !RelatedBusy(*visual, true).empty();
}

void D3PMA::StopActiveProcessForDoc(IfD3VisualEditor& editor, D3Document& document)
{
    const auto* visual = dynamic_cast<const D3DocumentVisualEditor*>(&editor);
    if (!visual)
        return;
    Names names;
    if (!document.GetFileName().empty())
        names.insert(document.GetFileName());
    Editors kept;
    for (D3DocumentVisualEditor* busy : BusyOthers(*visual))
        if (busy->GetD3Document() == &document || RefersTo(*busy, names))
            kept.push_back(busy);
    StopProcesses(kept);
}

void D3PMA::CloseActiveProcInInstanceWnds()
{
    const auto* active = dynamic_cast<const D3DocumentVisualEditor*>(GetActiveEditor(false));
    if (active && !RelatedBusy(*active, true).empty())
        StopProcesses(RelatedBusy(*active, false));
}
