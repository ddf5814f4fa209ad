#include "prefstore/DocVariantOpt3D.h"

#include <gtest/gtest.h>

namespace {

TEST(DocVariantOpt3D, OneRecordPerTypeOtherTypesShareThePartRecord)
{
    DocVariantOpt3D& part = DocVariantOpt3D::Get(SysDocumentType::dt_3DPart);
    DocVariantOpt3D& assembly = DocVariantOpt3D::Get(SysDocumentType::dt_3DAssembly);
    DocVariantOpt3D& tech = DocVariantOpt3D::Get(SysDocumentType::dt_3DAssemblyTech);

    EXPECT_NE(&part, &assembly);
    EXPECT_NE(&part, &tech);
    EXPECT_NE(&assembly, &tech);
    EXPECT_EQ(&DocVariantOpt3D::Get(static_cast<SysDocumentType>(1)), &part);
}

} // namespace
