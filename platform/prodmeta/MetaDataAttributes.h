#pragma once
// Attributes of information objects kept beside their properties: the bill-of-materials styles
// an object is used in, and whether its material serves as its name.
#include <cstdint>

#include "prodmeta/IfMetaProductData.h"

namespace meta_data::SP {

// A bill-of-materials style; AllStyleId stands for every style at once.
struct StyleId
{
    std::uint32_t value = 0;
};
StyleId AllStyleId();

// Marks the object as used (or not) in the style; false without the object.
bool SetSPUsed(IfMetaProductData& data, UniqueMetaObjectKey key, const StyleId& style, bool used);
bool IsSPUsed(const IfMetaProductData& data, UniqueMetaObjectKey key, const StyleId& style);

} // namespace meta_data::SP

namespace meta_data::attributes {

// False without the object.
bool SetMaterialAsName(IfMetaProductData& data, UniqueMetaObjectKey key, bool materialAsName);
bool GetMaterialAsName(const IfMetaProductData& data, UniqueMetaObjectKey key);

} // namespace meta_data::attributes
