#pragma once
// The project options of each 3D document type: one process-wide record per type, from which
// new documents of that type take their options. Get never fails and the records are never
// freed; writing one type's record leaves the others and every document's own options alone.
#include "prefstore/DocComponentOpt3D.h"

class DocDetailPrjOpt3D : public DocComponentOpt3D
{
public:
    static DocDetailPrjOpt3D& Get();
};

class DocAssemblyPrjOpt3D : public DocComponentOpt3D
{
public:
    static DocAssemblyPrjOpt3D& Get();
};

class DocAssemblyTechPrjOpt3D : public DocComponentOpt3D
{
public:
    static DocAssemblyTechPrjOpt3D& Get();
};
