#include "workspace3d/Editor/D3PartChooseGroup.h"

#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/IfPickOut.h"
#include "partmodel3d/IfShellThreadWrapper.h"
#include "partmodel3d/PartRebuildResult.h"

#include <algorithm>

namespace {

// The final number of the thread in the component's detail solid; the number itself when the
// component has none.
unsigned FinalNumber(unsigned number, const IfComponent* component, bool& hasSolid)
{
    const PartRebuildResult* part = component ? component->ReturnPartRebuildResult() : nullptr;
    hasSolid = part != nullptr;
    return part ? part->GetDetailSolid().GetFinalId(number) : number;
}

} // namespace

bool ShellThreadsGroup::IsShellThreadChosen(unsigned number, IfComponent* component) const
{
    bool hasSolid = false;
    const unsigned final = FinalNumber(number, component, hasSolid);
    if (!hasSolid)
        return false;
    return std::any_of(m_threads.begin(), m_threads.end(), [&](const ShellThreadsGroupData& d) {
        return d.component == component && d.number == final;
    });
}

bool ShellThreadsGroup::AddShellThread(unsigned number, IfComponent* component)
{
    if (IsShellThreadChosen(number, component))
        return false;
    bool hasSolid = false;
    m_threads.push_back({FinalNumber(number, component, hasSolid), component});
    return true;
}

bool ShellThreadsGroup::RemoveShellThread(unsigned number, IfComponent* component)
{
    bool hasSolid = false;
    const unsigned final = FinalNumber(number, component, hasSolid);
    for (auto it = m_threads.rbegin(); it != m_threads.rend(); ++it)
        if (it->component == component && it->number == final) {
            m_threads.erase(std::next(it).base());
            return true;
        }
    return false;
}

bool D3PartChooseGroup::Add(const CompTrObject<IfSomething>& object)
{
    if (!D3EditorGroup::Add(object))
        return false;
    SetChooseFlag(PrepareKey(object), true);
    return true;
}

bool D3PartChooseGroup::Detach(const CompTrObject<IfSomething>& object)
{
    if (!D3EditorGroup::Detach(object))
        return false;
    SetChooseFlag(PrepareKey(object), false);
    return true;
}

void D3PartChooseGroup::Flush()
{
    for (std::size_t i = 0; i < Count(); ++i)
        SetChooseFlag(*(*this)[i], false);
    D3EditorGroup::Flush();
}

bool D3PartChooseGroup::IsShellThreadChosen(unsigned number, IfComponent* component) const
{
    if (ShellThreadsGroup::IsShellThreadChosen(number, component))
        return true;
    if (!component)
        return false;
    for (std::size_t i = 0; i < Count(); ++i) {
        const CompTrObject<IfSomething>& member = *(*this)[i];
        const IfShellThreadWrapper* wrapper = QueryInterface<IfShellThreadWrapper>(member.obj);
        if (!wrapper || !member.component ||
            !(member.component == component || component->IsSame(*member.component)))
            continue;
        bool hasSolid = false;
        if (FinalNumber(wrapper->GetShellThreadId(), member.component, hasSolid) ==
                FinalNumber(number, member.component, hasSolid) &&
            hasSolid)
            return true;
    }
    return false;
}

void D3PartChooseGroup::SetChooseFlag(const CompTrObject<IfSomething>& object, bool on) const
{
    if (!object.obj || !object.component)
        return;
    if (IfPickOut* marks = QueryInterface<IfPickOut>(object.obj))
        marks->Choose(*object.component, m_index, on);
}
