#include "uishell/ActiveWorkWindow.h"

#include "uishell/ItChildClient.h"

namespace {

ItChildClient* active = nullptr;

} // namespace

ItChildClient* GetActiveWorkWindow()
{
    return active;
}

void SetActiveWorkWindow(ItChildClient* view)
{
    active = view;
}

ItChildClient::~ItChildClient()
{
    if (active == this)
        active = nullptr;
}
