#include "hostkit/CmdUI.h"

namespace {
class CmdUI final : public ICmdUI
{
public:
    explicit CmdUI(CmdUIState& state) : m_state(state) {}
    void Enable(bool enable) override { m_state.enabled = enable; }
    void SetCheck(int check) override { m_state.check = check; }
    void SetText(const wchar_t* text) override { m_state.text = text ? text : L""; }
    void SetVisible(bool visible) override { m_state.visible = visible; }
    unsigned GetID() const override { return m_state.commandId; }

private:
    CmdUIState& m_state;
};
} // namespace

std::unique_ptr<ICmdUI> MakeCmdUI(void* cmdUI)
{
    return cmdUI ? std::make_unique<CmdUI>(*static_cast<CmdUIState*>(cmdUI)) : nullptr;
}
