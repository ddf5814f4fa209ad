#include "workspace3d/Utilities/Clipboard/ComponentsClipBoard.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "textbank/ItResId.h"
#include "uishell/HostDialogs.h"

namespace editor::clipboard {

namespace {

WeakReference WeakOf(const IfAssmComponent* component)
{
    const auto* weak = dynamic_cast<const IWeakRef*>(component);
    return weak ? weak->GetWeak() : WeakReference();
}

std::wstring ModuleText(const char* name)
{
    return ItResId(TResId(std::string_view(name)), ResourceModuleHandle(L"workspace3d")).str();
}

// The text with its "{}" fields replaced by the numbers in order ("{{" and "}}" for braces);
// none when the text is no valid format for them.
std::optional<std::wstring> FormatCounts(const std::wstring& format, std::uint64_t first,
                                         std::uint64_t second)
{
    const std::uint64_t values[] = {first, second};
    std::size_t used = 0;
    std::wstring text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const wchar_t c = format[i];
        const wchar_t next = i + 1 < format.size() ? format[i + 1] : L'\0';
        if ((c == L'{' || c == L'}') && next == c) {
            text += c;
            ++i;
        } else if (c == L'{' && next == L'}' && used < 2) {
            text += std::to_wstring(values[used++]);
            ++i;
        } else if (c == L'{' || c == L'}') {
            return std::nullopt;
        } else {
            text += c;
        }
    }
    return text;
}

void ShowCounted(const char* name, unsigned long done, unsigned long total)
{
    SysMessageBalloon(FormatCounts(ModuleText(name), done, total).value_or(L""));
}

} // namespace

ComponentsClipBoard& ComponentsClipBoard::Get()
{
    static ComponentsClipBoard clipboard;
    return clipboard;
}

std::vector<IfAssmComponent*> ComponentsClipBoard::GetComponents() const
{
    std::vector<IfAssmComponent*> live;
    for (const Entry& entry : m_entries)
        if (entry.weak.IsAlive())
            live.push_back(entry.component);
    return live;
}

bool ComponentsClipBoard::CanCopy(const std::vector<CompTrObject<IfSomething>>& selection) const
{
    return !selection.empty();
}

void ComponentsClipBoard::Copy(const std::vector<CompTrObject<IfSomething>>& selection)
{
    const std::vector<IfAssmComponent*> extracted = utils::ExtractComponents(selection);
    const std::vector<IfAssmComponent*> copyable = utils::GetCopyableComponents(extracted);
    if (copyable.empty()) {
        utils::ShowBalloonCantCopyComponents();
        return;
    }
    m_entries.clear();
    for (IfAssmComponent* component : copyable)
        m_entries.push_back({component, WeakOf(component)});
    utils::ShowBalloonComponentsCopied(m_entries.size(), extracted.size());
}

bool ComponentsClipBoard::CanPaste() const
{
    return !GetComponents().empty();
}

namespace utils {

std::vector<IfAssmComponent*> ExtractComponents(const std::vector<CompTrObject<IfSomething>>& selection)
{
    std::vector<IfAssmComponent*> components;
    for (const auto& object : selection)
        if (IfAssmComponent* component = QueryInterface<IfAssmComponent>(object.obj))
            components.push_back(component);
    return components;
}

bool CanCopy(const IfAssmComponent& component)
{
    return component.GetComponent() && component.GetSourceComponent() &&
           !component.IsComponentCopy();
}

bool CanPaste(const IfAssmComponent& component, const IfComponent& target)
{
    const IfComponent* source = component.GetSourceComponent();
    const model::D3Model* model = target.GetModel();
    return source && model && model->IsAssembly() && source->GetModel() != model;
}

std::vector<IfAssmComponent*> GetCopyableComponents(const std::vector<IfAssmComponent*>& components)
{
    std::vector<IfAssmComponent*> candidates;
    std::copy_if(components.begin(), components.end(), std::back_inserter(candidates),
                 [](const IfAssmComponent* c) { return c && CanCopy(*c); });
    // Owners are met as the components they make in the assembly tree.
    std::unordered_set<const IfComponent*> candidateComponents;
    for (const IfAssmComponent* candidate : candidates)
        candidateComponents.insert(candidate->GetComponent());
    std::vector<IfAssmComponent*> result;
    for (IfAssmComponent* candidate : candidates) {
        bool owned = false;
        for (const IfComponent* owner = candidate->GetComponent()->GetOwnerComponent();
             owner && !owned; owner = owner->GetOwnerComponent())
            owned = candidateComponents.count(owner) != 0;
        if (!owned && std::find(result.begin(), result.end(), candidate) == result.end())
            result.push_back(candidate);
    }
    return result;
}

std::vector<IfAssmComponent*> GetPasteableComponents(const std::vector<IfAssmComponent*>& components,
                                                     const IfComponent& target)
{
    std::vector<IfAssmComponent*> result;
    std::copy_if(components.begin(), components.end(), std::back_inserter(result),
                 [&](const IfAssmComponent* c) { return c && CanPaste(*c, target); });
    return result;
}

void ShowBalloonCantCopyComponents()
{
    SysMessageBalloon(ModuleText("IDS_CANT_COPY_COMPONENTS"));
}

void ShowBalloonCantPasteComponents()
{
    SysMessageBalloon(ModuleText("IDS_CANT_PASTE_COMPONENTS"));
}

void ShowBalloonComponentsCopied(unsigned long done, unsigned long total)
{
    ShowCounted("IDS_COMPONENTS_COPIED", done, total);
}

void ShowBalloonComponentsPasted(unsigned long done, unsigned long total)
{
    ShowCounted("IDS_COMPONENTS_PASTED", done, total);
}

} // namespace utils

} // namespace editor::clipboard
