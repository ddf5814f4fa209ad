#include "prodmeta/MetaDataAttributes.h"

namespace meta_data::SP {

StyleId AllStyleId()
{
    return {0xFFFFFFFFu};
}

bool SetSPUsed(IfMetaProductData& data, UniqueMetaObjectKey key, const StyleId& style, bool used)
{
    ProductInfObj* object = data.FindMutable(key);
    if (!object)
        return false;
    if (used)
        object->spUsed.insert(style.value);
    else
        object->spUsed.erase(style.value);
    return true;
}

bool IsSPUsed(const IfMetaProductData& data, UniqueMetaObjectKey key, const StyleId& style)
{
    const ProductInfObj* object = data.Find(key);
    return object &&
           (object->spUsed.count(style.value) != 0 || object->spUsed.count(AllStyleId().value) != 0);
}

} // namespace meta_data::SP

namespace meta_data::attributes {

bool SetMaterialAsName(IfMetaProductData& data, UniqueMetaObjectKey key, bool materialAsName)
{
    ProductInfObj* object = data.FindMutable(key);
    if (!object)
        return false;
    object->materialAsName = materialAsName;
    return true;
}

bool GetMaterialAsName(const IfMetaProductData& data, UniqueMetaObjectKey key)
{
    const ProductInfObj* object = data.Find(key);
    return object && object->materialAsName;
}

} // namespace meta_data::attributes
