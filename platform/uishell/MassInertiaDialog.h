#pragma once
// The host's modal mass-inertia dialog. The system fills a parameter block of its own and gives
// the dialog two callbacks: one for the dialog's commands (recalculate, choose a material...)
// and one that types a value into a control of the block. The dialog's layout is the host's.
//
// Run through the host journal: DoModal records "massInertiaDialog" with the caption and then
// takes the scripted answers of that kind in order: "command N" sends command N, "name=value"
// types the value into the control of that name, "ok" confirms and "cancel" cancels; running
// out of answers cancels, as a cautious user would. A control the block refuses is recorded as
// "refused name=value" and the run goes on.
#include <functional>
#include <string>

namespace hostdialogs {

class MassInertiaDialog
{
public:
    using CommandHandler = std::function<void(int command)>;
    using ControlWriter = std::function<bool(const std::wstring& name, const std::wstring& value)>;

    explicit MassInertiaDialog(std::wstring caption) : m_caption(std::move(caption)) {}

    void SetCommandHandler(CommandHandler handler) { m_commands = std::move(handler); }
    void SetControlWriter(ControlWriter writer) { m_controls = std::move(writer); }
    // Whether the person confirmed.
    bool DoModal();
    // The dialog's window while it runs (a handle the host gives its own children).
    void* GetWindow() { return this; }

private:
    std::wstring m_caption;
    CommandHandler m_commands;
    ControlWriter m_controls;
};

} // namespace hostdialogs
