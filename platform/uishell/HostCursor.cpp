#include "uishell/HostCursor.h"

namespace vexlor {
namespace {

struct State
{
    ApGraphWindow* capture = nullptr;
    int cursor = 0;
    int x = 0;
    int y = 0;
};

State& Current()
{
    static State state;
    return state;
}

} // namespace

void SetCapture(ApGraphWindow* window)
{
    Current().capture = window;
}

void ReleaseCapture()
{
    Current().capture = nullptr;
}

ApGraphWindow* GetCapture()
{
    return Current().capture;
}

void SetCursorPos(int x, int y)
{
    Current().x = x;
    Current().y = y;
}

int GetCursorX()
{
    return Current().x;
}

int GetCursorY()
{
    return Current().y;
}

int GetCursor()
{
    return Current().cursor;
}

int SetCursor(int cursor)
{
    const int before = Current().cursor;
    Current().cursor = cursor;
    return before;
}

} // namespace vexlor
