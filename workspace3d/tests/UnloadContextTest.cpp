#include "workspace3d/Editor/UnloadContext.h"

#include <gtest/gtest.h>

#include <memory>

#include "testkit/HeldDocument.h"

namespace {

TEST(UnloadContext, NamesTheDocumentAndItsComponents)
{
    testkit::HeldDocument assembly(SysDocumentType::dt_3DAssembly);
    for (const bool withComponent : {false, true}) {
        IFC_Array<IfComponent> components;
        if (withComponent)
            components.Add(&assembly.Top());
        const std::unique_ptr<UnloadContextAbs> context(
            CreateUnloadContext(components, *assembly));
        ASSERT_TRUE(context);
        EXPECT_EQ(&context->GetDocument(), static_cast<VexlorDocument*>(assembly.get()));
        EXPECT_EQ(&context->GetComponents(), &components);
        EXPECT_EQ(context->GetComponents().Count(), withComponent ? 1u : 0u);
    }
}

} // namespace
