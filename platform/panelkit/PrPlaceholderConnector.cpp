#include "panelkit/PrPlaceholderConnector.h"

unsigned PrPlaceholderConnector::CreateTabAfter(TResId caption)
{
    m_tabs.push_back({std::move(caption), {}});
    return GetTabCount() - 1;
}

PrWParamAlias& PrPlaceholderConnector::AddWControl(std::unique_ptr<PrWParamAlias> control)
{
    if (m_tabs.empty())
        CreateTabAfter(TResId());
    PrWParamAlias& added = *control;
    m_tabs.back().controls.push_back(std::move(control));
    m_receiver.AttachParam(added);
    return added;
}

PrWParamAlias* PrPlaceholderConnector::ControlWithId(unsigned id) const
{
    for (const Tab& tab : m_tabs)
        for (const auto& control : tab.controls)
            if (control->GetId() == id)
                return control.get();
    return nullptr;
}

std::vector<unsigned> PrPlaceholderConnector::GetTabControls(unsigned tab) const
{
    std::vector<unsigned> ids;
    for (const auto& control : m_tabs.at(tab).controls)
        ids.push_back(control->GetId());
    return ids;
}

PrWParamAlias* PrPlaceholderConnector::Usable(unsigned id, PrWParamAlias::Kind kind) const
{
    PrWParamAlias* control = ControlWithId(id);
    if (!m_active || !control || control->GetKind() != kind ||
        !IsEditableState(control->GetState()))
        return nullptr;
    return control;
}

bool PrPlaceholderConnector::UserSetValue(unsigned id, double value)
{
    PrWParamAlias* control = Usable(id, PrWParamAlias::Kind::number);
    if (!control)
        return false;
    control->SetNumber(value);
    DPMNewValue message;
    message.paramId = id;
    message.value = value;
    return m_receiver.EvPRMNewValue(message);
}

bool PrPlaceholderConnector::UserSetText(unsigned id, std::wstring text)
{
    PrWParamAlias* control = Usable(id, PrWParamAlias::Kind::text);
    if (!control)
        return false;
    control->SetText(text);
    DPMNewValue message;
    message.paramId = id;
    message.text = std::move(text);
    return m_receiver.EvPRMNewValue(message);
}

bool PrPlaceholderConnector::UserCheck(unsigned id, bool checked)
{
    PrWParamAlias* control = Usable(id, PrWParamAlias::Kind::check);
    if (!control)
        return false;
    control->SetChecked(checked);
    DPMCheckFix message;
    message.paramId = id;
    message.checked = checked;
    return m_receiver.EvPRMCheckFix(message);
}

bool PrPlaceholderConnector::UserClick(unsigned id, unsigned buttonId)
{
    if (!Usable(id, PrWParamAlias::Kind::button))
        return false;
    DPMButtonClick message;
    message.paramId = id;
    message.buttonId = buttonId;
    return m_receiver.EvPRMButtonClick(message);
}

bool PrPlaceholderConnector::UserSelectRows(unsigned id, std::vector<unsigned> rows)
{
    PrWParamAlias* control = Usable(id, PrWParamAlias::Kind::list);
    if (!control)
        return false;
    control->SelectRows(std::move(rows));
    DPMSelectedIndexChanged message;
    message.paramId = id;
    message.rows = control->GetSelectedRows();
    return m_receiver.EvPRMSelectedIndexChanged(message);
}

bool PrPlaceholderConnector::UserRemoveRows(unsigned id, std::vector<unsigned> rows)
{
    PrWParamAlias* control = Usable(id, PrWParamAlias::Kind::list);
    if (!control || !control->RemoveRows(rows))
        return false;
    DPMRemoveValue message;
    message.paramId = id;
    message.rows = std::move(rows);
    return m_receiver.EvPRMRemoveValue(message);
}

bool PrPlaceholderConnector::UserActivate(unsigned id)
{
    PrWParamAlias* control = ControlWithId(id);
    if (!m_active || !control || !IsEditableState(control->GetState()))
        return false;
    DPMChangeCurrent message;
    message.paramId = id;
    return m_receiver.EvPRMChangeCurrent(message);
}

bool PrPlaceholderConnector::UserDoubleClickRow(unsigned id, unsigned row)
{
    PrWParamAlias* control = Usable(id, PrWParamAlias::Kind::list);
    if (!control || row >= control->GetRows().size())
        return false;
    DPMDataItemDoubleClick message;
    message.paramId = id;
    message.row = row;
    return m_receiver.EvPRMDataItemDoubleClick(message);
}
