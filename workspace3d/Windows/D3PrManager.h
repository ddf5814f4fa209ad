#pragma once
// The process manager of a 3D document: its default process is the window's (62300), and stopping
// a view's processes keeps the main process (11801) and the processes that belong to the views.
#include "cmdengine/PrManager.h"

class D3PrManager : public PrManager
{
public:
    static constexpr unsigned defaultProcessId = 62300;
    static constexpr unsigned mainProcessId = 11801;

    unsigned GetDefaultProcessId() const override { return defaultProcessId; }
    void StopAllProcesses() override { StopAllProcessImp(mainProcessId, {3219, 62352}); }
};
