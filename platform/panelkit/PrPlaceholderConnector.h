#pragma once
// A command's panel without widgets: tabs of controls that the panel owns, shown while the panel
// is active. The process that receives the panel's messages is fixed at construction; each
// control added is also one of its parameters, so the state table sets the controls' states.
//
// The User* operations are what a person's action causes: the control's value changes as the
// person made it and the process receives the message of that action (EvPRM*). They answer
// whether the process took the message, and refuse (false, nothing changed) for an unknown
// control, a control of another kind, a read-only or disabled control (states 4, 5, 7) and an
// inactive panel.
#include "cmdengine/PrProcess.h"
#include "panelkit/PrWParamAlias.h"

#include <memory>
#include <vector>

class PrPlaceholderConnector
{
public:
    explicit PrPlaceholderConnector(PrProcess& receiver) : m_receiver(receiver) {}
    PrPlaceholderConnector(const PrPlaceholderConnector&) = delete;
    PrPlaceholderConnector& operator=(const PrPlaceholderConnector&) = delete;

    // A new tab after the last; its index. Controls go to the last tab.
    unsigned CreateTabAfter(TResId caption);
    PrWParamAlias& AddWControl(std::unique_ptr<PrWParamAlias> control);
    PrWParamAlias* ControlWithId(unsigned id) const;
    unsigned GetTabCount() const { return static_cast<unsigned>(m_tabs.size()); }
    const TResId& GetTabCaption(unsigned tab) const { return m_tabs.at(tab).caption; }
    // The ids of the tab's controls, in order.
    std::vector<unsigned> GetTabControls(unsigned tab) const;

    void Activate() { m_active = true; }
    void Deactivate() { m_active = false; }
    bool IsActive() const { return m_active; }

    bool UserSetValue(unsigned id, double value);
    bool UserSetText(unsigned id, std::wstring text);
    bool UserCheck(unsigned id, bool checked);
    bool UserClick(unsigned id, unsigned buttonId = 0);
    bool UserSelectRows(unsigned id, std::vector<unsigned> rows);
    bool UserRemoveRows(unsigned id, std::vector<unsigned> rows);
    bool UserActivate(unsigned id);
    bool UserDoubleClickRow(unsigned id, unsigned row);

private:
    struct Tab
    {
        TResId caption;
        std::vector<std::unique_ptr<PrWParamAlias>> controls;
    };

    // The control a person may act on, of that kind; null otherwise.
    PrWParamAlias* Usable(unsigned id, PrWParamAlias::Kind kind) const;

    PrProcess& m_receiver;
    std::vector<Tab> m_tabs;
    bool m_active = true;
};
