#include "partmodel3d/IfDisplayOptions.h"

#include "partmodel3d/IfComponent.h"

bool GetDisplayOption(const IfComponent* component, unsigned mask)
{
    const IfDisplayOptions* options = QueryInterface<IfDisplayOptions>(component);
    return !options || options->GetOption(mask);
}
