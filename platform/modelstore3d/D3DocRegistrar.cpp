#include "modelstore3d/D3DocRegistrar.h"

#include "filemodel/VexlorDocRegistrar.h"
#include "modelstore3d/D3Document.h"

D3DocRegistrar& D3DocRegistrar::Get()
{
    static D3DocRegistrar registrar;
    return registrar;
}

std::size_t D3DocRegistrar::Hold(D3Document& document)
{
    return VexlorDocRegistrar::Get().Hold(document);
}

bool D3DocRegistrar::Release(D3Document& document, bool destroy)
{
    return VexlorDocRegistrar::Get().Release(document, destroy);
}

bool D3DocRegistrar::IsRegistered(const D3Document& document) const
{
    return VexlorDocRegistrar::Get().IsRegistered(document);
}
