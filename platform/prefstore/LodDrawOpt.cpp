#include "prefstore/LodDrawOpt.h"

LodDrawOpt& LodDrawOpt::Get()
{
    static LodDrawOpt options;
    return options;
}
