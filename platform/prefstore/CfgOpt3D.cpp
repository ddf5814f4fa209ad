#include "prefstore/CfgOpt3D.h"

CfgOpt3D& GetCfgOpt3D()
{
    static CfgOpt3D options;
    return options;
}
