// Export defaults for a document: its header strings, and the accuracy and surfaces fitted to
// its top component.
#include "exchange3d/ConvTemplates.h"
#include "modelctl3d/Instance.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/Rebuild.h"
#include "testkit/BodyKinds.h"
#include "testkit/HeldDocument.h"
#include "testkit/SampleBodies.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace converters;
using model::builder::impl::PartObjectRegistrar;

namespace {
class DocumentDefaultsTest : public testing::Test
{
protected:
    // A part document whose body is what the kind of object makes.
    static void Build(testkit::HeldDocument& document, const char* kind)
    {
        model::D3Model& model = document->GetModel();
        SPtr<PartObject> object =
            PartObjectRegistrar::Get().CreateByClassName(kind, model.GetUniqueName());
        PartRebuildResult& part = model.GetPart();
        part.Insert(object, part.GetCountObject());
        ASSERT_TRUE(model::rebuild::BuildFrom(part, nullptr));
    }

    static void Insert(testkit::HeldDocument& assembly, D3Document& source, const MbVector3D& at)
    {
        MbPlacement3D placement;
        placement.Move(at);
        SPtr<PartObject> object =
            controller::instance::Create(assembly.Top(), source, {}, placement);
        auto* instance =
            object ? QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(object.get()))
                   : nullptr;
        ASSERT_TRUE(instance);
        ASSERT_EQ(controller::RunLocked(controller::instance::Add(assembly.Top(), *instance)), 1);
    }

    PartObjectRegistrar::Registration box = PartObjectRegistrar::Get().Register(
        testkit::BodyKind("ExchangeDefaultsBox", testkit::BoxBody));
    PartObjectRegistrar::Registration sheet = PartObjectRegistrar::Get().Register(
        testkit::BodyKind("ExchangeDefaultsSheet", testkit::SquareSheet));
};
} // namespace

TEST_F(DocumentDefaultsTest, HeaderStringsFromTheDocument)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    part->SetDescription(0, L"Иванов");
    part->SetDescription(2, L"Редуктор");
    auto step = CreateTemplateConvData(conv_STEP, false, 214);
    step->SetPropertyString(cs_STEPOrganization, old::string(L"kept"));
    ConfigureDefaultConvData(*step, part.get());
    EXPECT_EQ(step->GetPropertyStrings().at(cs_STEPAuthor).str(), L"Иванов");
    EXPECT_EQ(step->GetPropertyStrings().at(cs_STEPOrganization).str(), L"kept");
    EXPECT_EQ(step->GetPropertyStrings().at(cs_STEPComment).str(), L"Редуктор");

    auto sat = CreateTemplateConvData(conv_SAT, false, -1);
    ConfigureDefaultConvData(*sat, part.get());
    EXPECT_TRUE(sat->GetPropertyStrings().empty());
}

TEST_F(DocumentDefaultsTest, SurfacesAreWrittenForASheetOnly)
{
    testkit::HeldDocument solid(SysDocumentType::dt_3DPart);
    Build(solid, "ExchangeDefaultsBox");
    testkit::HeldDocument sheetOnly(SysDocumentType::dt_3DPart);
    Build(sheetOnly, "ExchangeDefaultsSheet");
    testkit::HeldDocument empty(SysDocumentType::dt_3DPart);
    for (const unsigned type : {conv_VRML, conv_STL}) {
        auto o = CreateTemplateConvData(type, false, -1);
        ConfigureDefaultConvData(*o, solid.get());
        EXPECT_FALSE(o->GetIoPermission(iop_wSurface)) << type;
        ConfigureDefaultConvData(*o, sheetOnly.get());
        EXPECT_TRUE(o->GetIoPermission(iop_wSurface)) << type;
        ConfigureDefaultConvData(*o, empty.get());
        EXPECT_FALSE(o->GetIoPermission(iop_wSurface)) << type;
    }
    auto jt = CreateTemplateConvData(conv_JT, false, -1);
    ConfigureDefaultConvData(*jt, solid.get());
    EXPECT_TRUE(jt->GetIoPermission(iop_wSurface));
}

TEST_F(DocumentDefaultsTest, AccuracyFollowsTheSizeOfTheModel)
{
    EXPECT_DOUBLE_EQ(GetMaxLinearDeviationDefaultValue(nullptr), 0.1);
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    Build(part, "ExchangeDefaultsBox");
    EXPECT_DOUBLE_EQ(GetMaxLinearDeviationDefaultValue(&part.Top()), 0.1);

    // Two boxes 200 km apart: the deviation is what ten million triangles allow.
    testkit::HeldDocument assembly(SysDocumentType::dt_3DAssembly);
    Insert(assembly, *part, MbVector3D(0, 0, 0));
    Insert(assembly, *part, MbVector3D(200000, 0, 0));
    const double diagonal = std::hypot(200010.0, 20.0, 30.0);
    const double expected = 100 * (diagonal / 2) * 9.8696044010893586 / 2e7;
    EXPECT_NEAR(GetMaxLinearDeviationDefaultValue(&assembly.Top()), expected, 1e-9);

    auto stl = CreateTemplateConvData(conv_STL, false, -1);
    ConfigureDefaultConvData(*stl, assembly.get());
    EXPECT_NEAR(stl->StepData().sag, expected, 1e-9);
    EXPECT_FALSE(stl->GetIoPermission(iop_wSurface));
}

TEST_F(DocumentDefaultsTest, CreatedForADocument)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    part->SetFileName(L"/models/gear.vxp");
    std::unique_ptr<ConvData> o(LtCreateConvData(conv_STEP, false, part.get()));
    ASSERT_TRUE(o);
    EXPECT_EQ(o->GetDocName().str(), L"/models/gear.vxp");
    EXPECT_EQ(o->GetCurrentDoc(), part.get());
    EXPECT_FALSE(o->IsAssembling());
    EXPECT_FALSE(LtCreateConvData(conv_VRML, true, part.get()));
    std::unique_ptr<ConvData> plain(LtCreateConvData(conv_JT, true));
    EXPECT_EQ(plain->GetCurrentDoc(), nullptr);

    testkit::HeldDocument assembly(SysDocumentType::dt_3DAssembly);
    o->SetCurrentDoc(assembly.get());
    EXPECT_TRUE(o->IsAssembling());
}
