#include "testkit/ScriptedUser.h"

#include "basekit/HostClock.h"
#include "cmdengine/PrManager.h"
#include "cmdengine/PrWProcessAlias.h"
#include "panelkit/PrPlaceholderConnector.h"

namespace testkit {

namespace {
// The process whose panel shows the active process's controls.
PrWProcessAlias* PanelOwner(const PrManager& engine)
{
    for (PrProcess* process = engine.GetActiveProcess(); process; process = process->GetParent())
        if (auto* alias = dynamic_cast<PrWProcessAlias*>(process); alias && alias->GetPlaceholder())
            return alias;
    return nullptr;
}
} // namespace

bool ScriptedUser::Command(unsigned id)
{
    const std::optional<LcLocData> preselection = std::exchange(m_preselection, std::nullopt);
    return m_engine.Command(id, preselection ? &*preselection : nullptr);
}

void ScriptedUser::Preselect(SPtr<IfSomething> object, SPtr<IfSomething> component)
{
    m_preselection.emplace(1, 3);
    m_preselection->object = std::move(object);
    m_preselection->component = std::move(component);
}

bool ScriptedUser::Pick(SPtr<IfSomething> object, SPtr<IfSomething> component,
                        std::optional<MbCartPoint3D> point)
{
    return Input(LceInput::pick, std::move(object), std::move(component), point);
}

bool ScriptedUser::Hover(SPtr<IfSomething> object, SPtr<IfSomething> component)
{
    return Input(LceInput::move, std::move(object), std::move(component), std::nullopt);
}

bool ScriptedUser::DoubleClick(SPtr<IfSomething> object, SPtr<IfSomething> component)
{
    return Input(LceInput::doubleClick, std::move(object), std::move(component), std::nullopt);
}

bool ScriptedUser::Key(enum Key key)
{
    const int code = key == Key::enter        ? LceInput::enter
                     : key == Key::shiftEnter ? LceInput::shiftEnter
                                              : LceInput::space;
    return m_engine.Input(code, nullptr);
}

bool ScriptedUser::Input(int code, SPtr<IfSomething> object, SPtr<IfSomething> component,
                         std::optional<MbCartPoint3D> point)
{
    LcInput input;
    input.object = std::move(object);
    input.component = std::move(component);
    input.point = point;
    return m_engine.Input(code, &input);
}

PrPlaceholderConnector* ScriptedUser::Panel() const
{
    PrWProcessAlias* owner = PanelOwner(m_engine);
    return owner ? owner->GetPlaceholder() : nullptr;
}

bool ScriptedUser::SetValue(unsigned controlId, double value)
{
    PrPlaceholderConnector* panel = Panel();
    return panel && panel->UserSetValue(controlId, value);
}

bool ScriptedUser::Check(unsigned controlId, bool checked)
{
    PrPlaceholderConnector* panel = Panel();
    return panel && panel->UserCheck(controlId, checked);
}

bool ScriptedUser::Click(unsigned controlId, unsigned buttonId)
{
    PrPlaceholderConnector* panel = Panel();
    return panel && panel->UserClick(controlId, buttonId);
}

bool ScriptedUser::SelectRows(unsigned controlId, std::vector<unsigned> rows)
{
    PrPlaceholderConnector* panel = Panel();
    return panel && panel->UserSelectRows(controlId, std::move(rows));
}

bool ScriptedUser::RemoveRows(unsigned controlId, std::vector<unsigned> rows)
{
    PrPlaceholderConnector* panel = Panel();
    return panel && panel->UserRemoveRows(controlId, std::move(rows));
}

bool ScriptedUser::Apply()
{
    return m_engine.Apply();
}

bool ScriptedUser::Cancel()
{
    return m_engine.Abort();
}

bool ScriptedUser::Stop()
{
    PrWProcessAlias* owner = PanelOwner(m_engine);
    return owner && m_engine.StopProcess(*owner);
}

bool ScriptedUser::Idle()
{
    const bool engineWorked = m_engine.Idle();
    return vexlor::timer::RunDue() > 0 || engineWorked;
}

} // namespace testkit
