#pragma once
// Product-identifier makers the per-format parts hand to the kernel: the identifier an exchange
// file or an imported model gives a part or assembly.
#include "exchange3d/PropertyMap.h"
#include "geomix/exchange/MbAttributes.h"

namespace converters {
// The base: no identifier of its own.
class ProductIdMakerImp : public IProductIdMaker
{
public:
    std::wstring ProductIdFromInfo(const MbProductInfo& info) override;
    // The identifier of the first product information in the list.
    std::wstring
    ProductIdFromAttributes(const std::vector<const MbAttribute*>& attributes) override;

protected:
    static const MbProductInfo* FindProductInfo(const std::vector<const MbAttribute*>& attributes);
};

// Designation, a space, name (IGES and JT export).
class OneLineProductIdMaker : public ProductIdMakerImp
{
public:
    std::wstring ProductIdFromInfo(const MbProductInfo& info) override;
};

// The file name an imported component gets (STEP and JT import), by the host's default-file-name
// mode; a missing name or designation is taken from the user's string attributes whose prompts
// the property map names.
class ImportProductIdMaker : public OneLineProductIdMaker
{
public:
    explicit ImportProductIdMaker(PropertyMap propertyMap) : m_propertyMap(std::move(propertyMap))
    {
    }
    std::wstring ProductIdFromInfo(const MbProductInfo& info) override;
    std::wstring
    ProductIdFromAttributes(const std::vector<const MbAttribute*>& attributes) override;

private:
    std::wstring PromptFor(const wchar_t* destination, unsigned fallbackResource) const;

    PropertyMap m_propertyMap;
};
} // namespace converters
