#pragma once
// The document editor with in-place editing of assembly components: while an instance's
// component is edited in place, it is the edit component, the top assembly knows that the
// component's document is in in-place mode, and the rebuild check looks at the components
// modified elsewhere. It is the editor made for documents without a window and the base of the
// visual editor, which overrides the in-place operations and the rebuild check.
//
// Ownership and lifetime: as D3DocumentEditor; in addition it holds the in-place instance (one
// reference) until in-place editing ends or the editor goes (without ending it then). When the
// last reference goes, the top assembly's simplified-assembling mark is cleared first.
// UI thread only.
#include <cstdint>

#include "basekit/SPtr.h"
#include "partmodel3d/IfAssmComponent.h"
#include "workspace3d/Editor/D3DocumentEditor.h"
#include "workspace3d/Editor/IfD3AssemblyEditor.h"

class D3AssemblyEditor : public D3DocumentEditor, public IfD3AssemblyEditor
{
public:
    // No component in place; a rebuild requested, no check running.
    explicit D3AssemblyEditor(D3Document& document);

    long Release() const override;
    // 4002 the assembly part; the rest as D3DocumentEditor.
    void* QueryInterfaceCast(unsigned id) const override;

    // The linked instance's component when the base component (the in-place one, else the top)
    // shows an instance whose edit flag is set; otherwise the in-place component, else the top.
    IfComponent* GetEditComponent(bool addRef) const override;

    // IfD3AssemblyEditor
    bool BeginInPlaceMode(IfAssmComponent* component, bool, bool, bool) override;
    // Ends editing in place; with refresh, the embodiments above the edited component are noted
    // in `updates` (when given) for a full update, and the bill-of-materials table of the edit
    // component is asked to follow.
    void EndInPlaceMode(bool, bool, bool refresh, FullUpdateUtils* updates,
                        MbPath* path) override;
    void SetEditScope(bool on, bool keepComponents) override;
    void CheckRebuildNecessity(bool first, bool rebuild) override;
    bool IsInPlaceMode(bool* inPlaceFlag) const override;

    // The instance edited in place; null when none.
    IfAssmComponent* GetInPlaceComponent() const { return m_inPlace.get(); }
    // Whether a rebuild was requested since the last check; the request is cleared.
    bool TakeRebuildRequest();

protected:
    ~D3AssemblyEditor() override;

private:
    enum CheckFlag : std::uint8_t {
        checking = 0x01,
        rebuildRequested = 0x02,
    };

    // The rebuild check with rebuilding allowed; a nested call does nothing.
    void CheckModifiedAndRebuild();

    SPtr<IfAssmComponent> m_inPlace;
    std::uint8_t m_checkFlags = rebuildRequested;
};

// The delay of the pick-locator timers while the mouse moves, in the host timer's units: the
// level-of-detail options' delay while the switch is on and those options ask for one; else 0.
unsigned GetMouseMoveTimerDelay();
// Sets the switch (on at start); setting the value it has already is reported, and done.
void EnableMouseMoveTimerDelay(bool enable);
