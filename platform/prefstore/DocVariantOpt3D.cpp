#include "prefstore/DocVariantOpt3D.h"

DocVariantOpt3D& DocVariantOpt3D::Get(SysDocumentType type)
{
    static DocVariantOpt3D part, assembly, assemblyTech;
    switch (type) {
    case SysDocumentType::dt_3DAssembly:
        return assembly;
    case SysDocumentType::dt_3DAssemblyTech:
        return assemblyTech;
    default:
        return part;
    }
}
