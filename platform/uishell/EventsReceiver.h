#pragma once
// The host's receiver of routed commands and window messages. A command comes with a code: 0
// asks to execute it, -1 to update its element (`extra` then points at the host's command-UI
// record); other codes are the host's. Both entries answer non-zero when they took the request.
struct AFX_CMDHANDLERINFO;

class EventsReceiver
{
public:
    virtual ~EventsReceiver() = default;
    virtual int OnCmdMsg(unsigned id, int code, void* extra, AFX_CMDHANDLERINFO* info) = 0;
    virtual int OnWndMsg(unsigned message, unsigned long wParam, long lParam, long* result) = 0;
};
