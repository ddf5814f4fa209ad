#include "prodmeta/PartHandler.h"

#include "prodmeta/IfMetaProductData.h"

const ProductPart PartHandler::c_defaultAttrs{};

namespace meta_data {

bool IsRevealedInfObj(const IfMetaProductData& data, UniqueMetaObjectKey key)
{
    const int kind = data.GetObjectType(key);
    return kind >= 4 && kind <= 7 && data.GetPartHandler(key).GetTextAttr().has_value();
}

} // namespace meta_data
