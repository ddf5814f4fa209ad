#pragma once
// A document's common container of bill-of-materials descriptions: the descriptions of the
// tables that the bill-of-materials module builds from the document. The document makes it when
// first asked to, keeps one reference and hands out the same container to every caller.
//
// The descriptions themselves are not built yet: a container holds none.
#include "basekit/IfSomething.h"
#include "basekit/RcBase.h"

class IfCommonSpcDescriptionsContainer : public IfSomething
{
};

class CmSpcDescriptionsContainer final : public IfCommonSpcDescriptionsContainer, public RcBaseSafe
{
public:
    // 0 gives the container.
    void* QueryInterfaceCast(unsigned id) const override
    {
        return id == IfSomething::InterfaceId
                   ? static_cast<IfSomething*>(const_cast<CmSpcDescriptionsContainer*>(this))
                   : nullptr;
    }
};
