#include "workspace3d/Utilities/ObjFindFilter.h"

void ObjFindFilter::GroupObjFilter(std::vector<CompTrObject<IfSomething>>& objects,
                                   SelectionFlags) const
{
    m_function(objects);
}
