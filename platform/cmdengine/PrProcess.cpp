#include "cmdengine/PrProcess.h"

bool PrProcess::ReceiveEvent(unsigned, LcLocData*)
{
    return false;
}
