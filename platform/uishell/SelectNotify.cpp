#include "uishell/SelectNotify.h"

namespace {
bool locked = false;
}

bool IsLockSelectNotyfy()
{
    return locked;
}

void LockSelectNotyfy(bool lock)
{
    locked = lock;
}
