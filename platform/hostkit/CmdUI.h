#pragma once
// The state of one command's menu item or tool-bar button while the host updates it (the host's
// command-UI record), and the object through which the system sets it (MakeCmdUI).
#include <memory>
#include <string>

struct CmdUIState
{
    unsigned commandId = 0;
    bool enabled = true;
    int check = 0;     // 0 not pressed, 1 pressed
    std::wstring text; // empty: the item keeps its own text
    bool visible = true;
};

class ICmdUI
{
public:
    virtual ~ICmdUI() = default;
    virtual void Enable(bool enable) = 0;
    virtual void SetCheck(int check) = 0;
    virtual void SetText(const wchar_t* text) = 0;
    // The fourth switch: whether the item is shown at all.
    virtual void SetVisible(bool visible) = 0;
    // The command id of the element being updated.
    virtual unsigned GetID() const = 0;
};

// The object over the record the host passes as an untyped pointer; null for a null pointer.
std::unique_ptr<ICmdUI> MakeCmdUI(void* cmdUI);
