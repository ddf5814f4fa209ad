// The prototypes of the pattern classes and what the editor knows of each class.
#include <gtest/gtest.h>

#include "basekit/RcBase.h"
#include "basekit/SPtr.h"
#include "partmodel3d/InterfaceIds.h"
#include "workspace3d/Utilities/Patterns/CopyPatternInfo.h"

namespace {

TEST(CopyPatternInfoTest, KeysFoldTheClassName)
{
    EXPECT_EQ(PatternClassKey("abc"), 0x6201);
    EXPECT_EQ(PatternClassKey(""), 0);
}

TEST(CopyPatternInfoTest, PrototypesByCommandAndByClass)
{
    const CopyPattern* mesh = GetPattern(10420u);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetClassName(), "MeshPattern");
    EXPECT_EQ(GetPattern(0u), nullptr);
    EXPECT_EQ(GetPattern(12345u), nullptr);

    const CopyPattern edited("CircularArrayBody");
    const CopyPattern* prototype = GetPattern(&edited);
    ASSERT_NE(prototype, nullptr);
    EXPECT_NE(prototype, &edited);
    EXPECT_EQ(prototype, GetPattern(10592u));
    EXPECT_EQ(GetPattern(static_cast<const CopyPattern*>(nullptr)), nullptr);
    EXPECT_EQ(SetPattern(&edited), 0);
    EXPECT_EQ(GetPattern(&edited), prototype);
}

TEST(CopyPatternInfoTest, AClassWhoseKeyCollidesIsFoundByItsExactClassOnly)
{
    // The first two 16-bit words swapped: the same key, another class.
    const CopyPattern foreign("shMePattern");
    ASSERT_EQ(PatternClassKey(foreign.GetClassName()), PatternClassKey("MeshPattern"));
    EXPECT_EQ(GetPattern(&foreign), nullptr);
    const CopyPatternInfo* byKey = FindPatternInfoByKey(PatternClassKey("MeshPattern"));
    ASSERT_NE(byKey, nullptr);
    EXPECT_EQ(byKey->commandId, 10420u) << "the key stays the image key of the row";
}

class Owner final : public IfCopyPatternOwner, public RcBaseSafe
{
public:
    explicit Owner(const CopyPattern* pattern) : m_pattern(pattern) {}
    void* QueryInterfaceCast(unsigned id) const override
    {
        return id == iid::IfSomething || id == InterfaceId
                   ? static_cast<IfCopyPatternOwner*>(const_cast<Owner*>(this))
                   : nullptr;
    }
    const CopyPattern* GetCopyPattern() const override { return m_pattern; }

private:
    const CopyPattern* m_pattern;
};

TEST(CopyPatternInfoTest, TypeInfoOfObjectsAndObjectTypes)
{
    const CopyPattern mirror("MirrorArrayBody");
    const SPtr<Owner> owner(new Owner(&mirror));
    CopyPatternTypeInfo info;
    ASSERT_TRUE(GetPatternTypeInfo(owner.get(), info));
    EXPECT_EQ(info.commandId, 10424u);
    EXPECT_EQ(info.popupMenuId, 15210u);
    EXPECT_EQ(info.altPopupMenuId, 0u);
    EXPECT_EQ(info.objectTypeId, 37u);
    EXPECT_EQ(GetPatternKeyOfObject(owner.get()), PatternClassKey("MirrorArrayBody"));

    const SPtr<Owner> empty(new Owner(nullptr));
    CopyPatternTypeInfo untouched{1, 2, 3, 4};
    EXPECT_FALSE(GetPatternTypeInfo(empty.get(), untouched));
    EXPECT_EQ(untouched.commandId, 1u);
    EXPECT_EQ(GetPatternKeyOfObject(nullptr), 0);

    ASSERT_TRUE(FindPatternInfoByObjectType(37, info));
    EXPECT_EQ(info.commandId, 10424u) << "the body mirror, not the feature mirror (36)";
    EXPECT_FALSE(FindPatternInfoByObjectType(9999, info));
    EXPECT_EQ(GetPatternKeyByObjectType(36), PatternClassKey("MirrorPattern"));
    EXPECT_EQ(GetPatternKeyByObjectType(9999), 0);
}

} // namespace
