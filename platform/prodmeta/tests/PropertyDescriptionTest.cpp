#include <gtest/gtest.h>

#include "prodmeta/PropertyDescription.h"
#include "prodmeta/VariantTable.h"

namespace {

TEST(PropertyDescription, NumberKindsTakeOnlyNumbers)
{
    const IfPropertyDescription real({1000, L"length", 1000, IfPropertyDescription::realValue});
    const IfPropertyDescription text({1001, L"note", 1001, IfPropertyDescription::textValue});
    for (const SimplePropVal& value : {SimplePropVal(), SimplePropVal(3), SimplePropVal(2.5),
                                       SimplePropVal(L"4.5")})
        EXPECT_TRUE(real.CanTake(value)) << value.to_wstring().size();
    EXPECT_FALSE(real.CanTake(L"long"));
    EXPECT_TRUE(text.CanTake(L"long"));
}

TEST(PropertyDescription, AdditionalTypesAreNumberedFrom1000AndNamedOnce)
{
    AdditionalPropertyTypeCache cache;
    const auto* length = cache.Insert({0, L"length", 0, IfPropertyDescription::realValue});
    const auto* width = cache.Insert({0, L"width", 0, IfPropertyDescription::realValue});
    EXPECT_EQ(length->GetTypeNumber(), 1000);
    EXPECT_EQ(width->GetId(), 1001u);
    EXPECT_EQ(cache.Insert({0, L"length", 0, IfPropertyDescription::textValue}), length);
    EXPECT_EQ(cache.FindByName(L"width"), width);
    EXPECT_EQ(cache.FindById(1000), length);
    EXPECT_FALSE(cache.FindByName(L"Width")) << "names compare with their case";
    EXPECT_EQ(GetSystemPropertyType(27)->GetTypeNumber(), 27);
    EXPECT_FALSE(GetSystemPropertyType(3));
}

TEST(VariantTable, CellsPastARowAreEmpty)
{
    const IfVariantTable table({{L"a", L"b", L"c"}, {1}});
    EXPECT_EQ(table.GetColumnsCount(), 3u);
    EXPECT_TRUE(table.GetCell(1, 2).IsEmpty());
    EXPECT_TRUE(table.GetCell(5, 0).IsEmpty());
    EXPECT_EQ(table.GetCell(1, 0).GetInt(), 1);
}

} // namespace
