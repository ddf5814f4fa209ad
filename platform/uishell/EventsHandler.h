#pragma once
// The host's command and event handler: a subscriber of the events bus under a router name
// (6 the 3D visual editor, 14 the model-tree windows) with the router ids it listens to, whose
// routing entry offers a command to its tables. UI thread only.
#include "uishell/EventsBusSubscriber.h"
#include "uishell/EventsReceiver.h"

#include <vector>

using EventsRouterName = int;
using EventsRouterID = unsigned;

class EventsHandler : public EventsBusSubscriber, public EventsReceiver
{
public:
    EventsHandler(EventsRouterName name, std::vector<EventsRouterID> ids)
        : m_name(name), m_ids(std::move(ids))
    {
    }

    EventsRouterName GetRouterName() const { return m_name; }
    const std::vector<EventsRouterID>& GetRouterIds() const { return m_ids; }

    // Code 0 runs the command table's entry whose range holds the id, code -1 the command-UI
    // table's with the update object made from `extra` (null for a null record). Non-zero when
    // an entry took it: it answered nothing or true; false lets the command go on.
    int OnCmdMsg(unsigned id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;
    // The handler has no message table: nothing is taken.
    int OnWndMsg(unsigned message, unsigned long wParam, long lParam, long* result) override;

private:
    EventsRouterName m_name;
    std::vector<EventsRouterID> m_ids;
};
