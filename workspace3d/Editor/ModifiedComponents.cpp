#include "workspace3d/Editor/ModifiedComponents.h"

#include <memory>

#include "partmodel3d/Assembly3D.h"
#include "partmodel3d/IfAssmComponent.h"
#include "workspace3d/Editor/D3AssemblyEditor.h"
#include "workspace3d/Editor/ShownDocuments.h"

namespace {

constexpr std::uint16_t growthStep = 5;
constexpr unsigned visualEditorInterface = 4001;

void DeleteInfo(ModifiedComponentInfo* info)
{
    delete info;
}

bool AnyOpenElsewhereOutside(const ModifiedComponents& list, const IfComponent* edit)
{
    for (const ModifiedComponentInfo* info : list)
        if (info->openElsewhere && !IsSameOrSub(info->component, edit))
            return true;
    return false;
}

} // namespace

bool IsSameOrSub(const IfComponent* component, const IfComponent* outer)
{
    if (!outer)
        return false;
    for (; component; component = component->GetOwnerComponent())
        if (component == outer)
            return true;
    return false;
}

ModifiedComponents::ModifiedComponents() : SFDPArray(0, growthStep, DeleteInfo) {}

ModifiedComponents::ModifiedComponents(const ModifiedComponents& other) : ModifiedComponents()
{
    for (const ModifiedComponentInfo* info : other) {
        auto copy = std::make_unique<ModifiedComponentInfo>(*info);
        if (Add(copy.get()))
            copy.release();
    }
}

ModifiedComponents::ModifiedComponents(const D3AssemblyEditor& editor, IfComponent& top)
    : ModifiedComponents()
{
    for (IfComponent* component : model::CollectModifiedComponents(top)) {
        auto info = std::make_unique<ModifiedComponentInfo>();
        info->component = component;
        ModifiedComponentInfo* entry = info.get();
        if (!Add(entry))
            continue;
        info.release();
        component->GetModificationRecord(entry->state);
    }
    const void* ownView = editor.QueryInterfaceCast(visualEditorInterface);
    for (ModifiedComponentInfo* info : *this) {
        const auto* instance = QueryInterface<IfAssmComponent>(info->component);
        const D3Document* source = instance ? GetSourceDocument(*instance) : nullptr;
        info->openElsewhere = source && ShownDocuments::IsShownElsewhere(*source, ownView);
    }
}

int ModifiedComponents::RebuildNeed(const ModifiedComponents* earlier,
                                    const ModifiedComponents& current, const IfComponent* edit,
                                    bool force)
{
    if (!earlier) {
        if (current.Count() == 0)
            return 1;
        if (edit)
            return AnyOpenElsewhereOutside(current, edit) ? 1 : 2;
        if (force)
            return 1;
        return AnyOpenElsewhereOutside(current, nullptr) ? 1 : 0;
    }
    if (earlier->Count() != current.Count())
        return 1;
    for (std::size_t i = 0; i < current.Count(); ++i) {
        const ModifiedComponentInfo& was = *(*earlier)[i];
        const ModifiedComponentInfo& now = *current[i];
        if (was.component != now.component)
            return 1;
        if (was.state.state != now.state.state)
            return edit && IsSameOrSub(now.component, edit) ? 2 : 1;
    }
    return 0;
}
