#include "prefstore/DocTemplates.h"

DocTemplates& GetDocTemplates()
{
    static DocTemplates templates;
    return templates;
}
