#pragma once
// Product parts: what the product data keeps of an information object that stands for a part of
// the product. A part revealed out of another object's composition (an assembly whose composition
// is revealed shows its parts as objects of the product) names, as its text attribute, the key
// of the object it is revealed from; its values are that object's and are not edited here. The
// part flag says whether the part counts in the product.
//
// A PartHandler is the product data's answer for one key: valid when the object has a product
// part; otherwise the defaults (c_defaultAttrs: no text attribute, counted) answer for it.
#include <optional>
#include <string>

#include "prodmeta/UniqueMetaObjectKey.h"

class IfMetaProductData;

struct ProductPart
{
    std::optional<std::wstring> revealedFrom; // the text attribute
    bool counted = true;                      // the part flag

    bool operator==(const ProductPart&) const = default;
};

class PartHandler
{
public:
    static const ProductPart c_defaultAttrs;

    explicit PartHandler(const ProductPart* part = nullptr) : m_part(part) {}

    bool IsValid() const { return m_part != nullptr; }
    // The product part, or the defaults for an invalid handler.
    const ProductPart& GetProductPart() const { return m_part ? *m_part : c_defaultAttrs; }
    // The text attribute, of the product part or of the defaults; none when not set.
    const std::optional<std::wstring>& GetTextAttr() const
    {
        return GetProductPart().revealedFrom;
    }

private:
    const ProductPart* m_part;
};

namespace meta_data {

// An information object the product data reveals: of a kind from 4 to 7 and with a text
// attribute from its part handler.
bool IsRevealedInfObj(const IfMetaProductData& data, UniqueMetaObjectKey key);

} // namespace meta_data
