// Whether a document's objects may be edited now.
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfD3Assembly.h"
#include "partmodel3d/PartRebuildResult.h"
#include "uishell/AppConfig.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3SelectionManager.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"
#include "workspace3d/Windows/D3PMA.h"

namespace {

constexpr unsigned readOnlyApplication = 0x2;
constexpr unsigned allowDismantled = 0x2;
constexpr unsigned allowToleranceMethod = 0x10;

bool IsToleranceMethod(const PartRebuildResult* part)
{
    return part && part->IsSetMetodTolerance();
}

} // namespace

bool D3PMA::CanEditObject(IfD3VisualEditor& editor, bool, unsigned flags, bool checkSelection)
{
    if (VI::GetAppConfig() & readOnlyApplication)
        return false;
    const auto* documentEditor = QueryInterface<IfD3Editor>(&editor);
    const IfD3Assembly* assembly =
        documentEditor ? QueryInterface<IfD3Assembly>(documentEditor->GetTopComponent(false)) : nullptr;
    if (!(flags & allowDismantled) && assembly && assembly->IsDismantled())
        return false;
    if (!(flags & allowToleranceMethod) && documentEditor &&
        IsToleranceMethod(documentEditor->ReturnEditComponentRebuildResult()))
        return false;
    const auto* selection = QueryInterface<IfD3SelectionManager>(&editor);
    if (checkSelection && selection) {
        CompTrObject<IfSomething> first;
        if (selection->GetFirstSelected(first, false) && first.component &&
            IsToleranceMethod(first.component->ReturnPartRebuildResult()))
            return false;
    }
    return true;
}
