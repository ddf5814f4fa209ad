#include "prefstore/ProjectOpt3D.h"

DocDetailPrjOpt3D& DocDetailPrjOpt3D::Get()
{
    static DocDetailPrjOpt3D options;
    return options;
}

DocAssemblyPrjOpt3D& DocAssemblyPrjOpt3D::Get()
{
    static DocAssemblyPrjOpt3D options;
    return options;
}

DocAssemblyTechPrjOpt3D& DocAssemblyTechPrjOpt3D::Get()
{
    static DocAssemblyTechPrjOpt3D options;
    return options;
}
