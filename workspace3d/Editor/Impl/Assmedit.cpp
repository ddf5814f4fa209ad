#include "diagkit/Assert.h"
#include "modelctl3d/Rebuild.h"
#include "modelstore3d/FullUpdateUtils.h"
#include "modelstore3d/SpcSlaveTable.h"
#include "partmodel3d/Assembly3D.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/IfD3Assembly.h"
#include "prefstore/LodDrawOpt.h"
#include "workspace3d/Editor/D3AssemblyEditor.h"
#include "workspace3d/Editor/ModifiedComponents.h"

namespace {

bool g_delayEnable = true;

// The host's RefreshRebuldSP value of the refresh after in-place editing.
constexpr int refreshAfterInPlace = 3;

// The rebuild of the rebuild check: the host's options 0, 1, 1.
constexpr controller::rebuild::RebuildParams checkRebuildParams{0x10100};

IfComponent* ComponentOf(const IfAssmComponent* instance)
{
    return instance ? instance->GetComponent() : nullptr;
}

} // namespace

D3AssemblyEditor::D3AssemblyEditor(D3Document& document) : D3DocumentEditor(document) {}

D3AssemblyEditor::~D3AssemblyEditor() = default;

long D3AssemblyEditor::Release() const
{
    if (UseCount() <= 1)
        if (Assembly3D* top = AsAssembly3D(GetTopComponent(false)))
            top->SetComponentTopForSimplifiedAssembling(false);
    return D3DocumentEditor::Release();
}

void* D3AssemblyEditor::QueryInterfaceCast(unsigned id) const
{
    if (id == IfD3AssemblyEditor::InterfaceId)
        return static_cast<IfD3AssemblyEditor*>(const_cast<D3AssemblyEditor*>(this));
    return D3DocumentEditor::QueryInterfaceCast(id);
}

IfComponent* D3AssemblyEditor::GetEditComponent(bool addRef) const
{
    IfComponent* base = m_inPlace ? ComponentOf(m_inPlace.get()) : GetTopComponent(false);
    IfComponent* result = nullptr;
    if (const auto* linked = QueryInterface<IfAssmComponent>(base); linked && linked->GetEditFlag())
        result = linked->GetComponent();
    else if (!m_inPlace)
        return GetTopComponent(addRef);
    else
        result = base;
    if (addRef && result)
        result->AddRef();
    return result;
}

bool D3AssemblyEditor::BeginInPlaceMode(IfAssmComponent* component, bool, bool, bool)
{
    if (!component || m_inPlace)
        return false;
    IfComponent* top = GetTopComponent(false);
    model::editor::utils::ForciblyDismantleOff(QueryInterface<IfD3Assembly>(top));
    m_inPlace = SPtr<IfAssmComponent>(component);
    SetDirtyGabarit(Dirty::all, false);
    if (const D3Document* source = GetSourceDocument(*component))
        if (Assembly3D* assembly = AsAssembly3D(top))
            assembly->BeginInPlaceMode(source);
    component->SetInPlaceFlag(true);
    ResetLocalUniqueName();
    return true;
}

void D3AssemblyEditor::EndInPlaceMode(bool, bool, bool refresh, FullUpdateUtils* updates,
                                      MbPath*)
{
    if (m_inPlace) {
        const SPtr<IfAssmComponent> ended = std::move(m_inPlace);
        if (const D3Document* source = GetSourceDocument(*ended))
            if (Assembly3D* assembly = AsAssembly3D(GetTopComponent(false)))
                assembly->EndInPlaceMode(source);
        ended->SetInPlaceFlag(false);
        // The embodiments above the edited component show what the edit changed.
        if (refresh && updates) {
            const IfComponent* edited = ComponentOf(ended.get());
            for (IfComponent* owner = edited ? edited->GetOwnerComponent() : nullptr; owner;
                 owner = QueryInterface<IfAssmComponent>(owner) ? owner->GetOwnerComponent()
                                                                 : nullptr)
                updates->Add(*owner);
        }
        ResetLocalUniqueName();
    }
    if (refresh)
        model::editor::utils::RefreshSpcSlaveTable(GetEditComponent(false), true,
                                                   refreshAfterInPlace);
}

void D3AssemblyEditor::SetEditScope(bool on, bool keepComponents)
{
    IfComponent* base = m_inPlace ? ComponentOf(m_inPlace.get()) : GetTopComponent(false);
    IfAssmComponent* linked = QueryInterface<IfAssmComponent>(base);
    const SPtr<IfComponent> top = SPtr<IfComponent>::Adopt(GetTopComponent(true));
    const auto forEachInstance = [&top](const auto& visit) {
        ForEachComponent(top.get(), [&](IfComponent& component) {
            if (auto* instance = QueryInterface<IfAssmComponent>(&component))
                visit(component, *instance);
        });
    };
    if (!on) {
        if (linked)
            linked->SetScopeOwner(false);
        forEachInstance([](IfComponent&, IfAssmComponent& instance) {
            instance.SetInEditScope(true);
        });
        if (linked)
            linked->SetInEditScope(false);
        return;
    }
    if (!linked)
        return;
    linked->SetScopeOwner(true);
    if (!keepComponents) {
        const IfComponent* edit = GetEditComponent(false);
        forEachInstance([edit](IfComponent& component, IfAssmComponent& instance) {
            instance.SetInEditScope(IsSameOrSub(&component, edit));
        });
    }
    linked->SetInEditScope(true);
}

void D3AssemblyEditor::CheckRebuildNecessity(bool first, bool rebuild)
{
    if (rebuild)
        CheckModifiedAndRebuild();
    else
        D3DocumentEditor::CheckRebuildNecessity(first, false);
}

void D3AssemblyEditor::CheckModifiedAndRebuild()
{
    if (m_checkFlags & checking)
        return;
    m_checkFlags |= checking;
    struct ClearChecking
    {
        std::uint8_t& flags;
        ~ClearChecking() { flags &= static_cast<std::uint8_t>(~checking); }
    } clearChecking{m_checkFlags};

    const SPtr<IfComponent> top = SPtr<IfComponent>::Adopt(GetTopComponent(true));
    m_checkFlags &= static_cast<std::uint8_t>(~rebuildRequested);
    if (!top)
        return;
    const ModifiedComponents modified(*this, *top);
    if (modified.Count() == 0)
        return;
    bool rebuild = true;
    if (const IfComponent* inPlace = ComponentOf(m_inPlace.get())) {
        rebuild = false;
        for (const ModifiedComponentInfo* info : modified)
            if (info->openElsewhere && !IsSameOrSub(info->component, inPlace))
                rebuild = true;
    }
    if (rebuild)
        if (IfComponent* edit = GetEditComponent(false))
            controller::RunLocked(controller::rebuild::Rebuild(*edit, checkRebuildParams));
}

bool D3AssemblyEditor::IsInPlaceMode(bool* inPlaceFlag) const
{
    if (inPlaceFlag)
        *inPlaceFlag = m_inPlace && m_inPlace->GetInPlaceFlag();
    return m_inPlace.get() != nullptr;
}

bool D3AssemblyEditor::TakeRebuildRequest()
{
    const bool requested = (m_checkFlags & rebuildRequested) != 0;
    m_checkFlags &= static_cast<std::uint8_t>(~rebuildRequested);
    return requested;
}

unsigned GetMouseMoveTimerDelay()
{
    const LodDrawOpt& options = LodDrawOpt::Get();
    if (!g_delayEnable || !options.lodOn || !options.mouseMoveDelayOn)
        return 0;
    return static_cast<unsigned>(options.mouseMoveDelay);
}

void EnableMouseMoveTimerDelay(bool enable)
{
    VX_ASSERT_AS(g_delayEnable != enable, "(g_delayEnable != enb)");
    g_delayEnable = enable;
}
