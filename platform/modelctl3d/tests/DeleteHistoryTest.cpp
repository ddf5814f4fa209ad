// Deleting the history of a document: every embodiment keeps its bodies as built, with their
// face names and properties, and nothing of the objects that made them.
#include <gtest/gtest.h>

#include "featuremodel3d/ImportedBodyRecord.h"
#include "geomix/mass/MassInertiaProperties.h"
#include "modelctl3d/DeleteHistory.h"
#include "modelctl3d/Instance.h"
#include "partmodel3d/IfAssmComponent.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/ShellThread.h"
#include "partmodel3d/mass/MaterialProperties.h"
#include "partmodel3d/props/ObjectProperties.h"
#include "testkit/BodyKinds.h"
#include "testkit/HeldDocument.h"
#include "testkit/SampleBodies.h"

namespace {

using model::builder::impl::PartObjectRegistrar;

struct Seen
{
    double volume = 0;
    std::vector<MbName> faceNames;
    std::wstring bodyName;
    std::vector<std::string> classes; // of the objects that are not the system's
};

Seen Look(IfComponent& component)
{
    Seen seen;
    PartRebuildResult& part = *component.ReturnPartRebuildResult();
    for (const SPtr<PartObject>& object : part.GetObjects())
        if (!object->IsPredefined())
            seen.classes.push_back(object->GetKind().className);
    const SPtr<const MbSolid> body = model::rebuild::GetBodyBefore(part, nullptr);
    if (!body)
        return seen;
    InertiaProperties properties;
    EXPECT_TRUE(MassInertiaProperties(*body, 1.0, properties));
    seen.volume = properties.volume;
    for (std::size_t i = 0; i < body->GetFacesCount(); ++i)
        seen.faceNames.push_back(body->GetFace(i)->GetName());
    for (const unsigned id : part.GetDetailSolid().GetFinalShellThreadIds())
        if (const BodyProperties* kept = GetBodyProperties(component, id, false))
            seen.bodyName = kept->name;
    return seen;
}

class DeleteHistoryTest : public ::testing::Test
{
protected:
    void AddBody(IfComponent& component, const char* className)
    {
        PartRebuildResult& part = *component.ReturnPartRebuildResult();
        part.Insert(PartObjectRegistrar::Get().CreateByClassName(className, *document->GetUniqueName()),
                    part.GetCountObject());
        model::rebuild::BuildFrom(part, nullptr);
    }

    PartObjectRegistrar::Registration boxes =
        PartObjectRegistrar::Get().Register(testkit::BodyKind("HistoryBox", testkit::BoxBody));
    PartObjectRegistrar::Registration cylinders = PartObjectRegistrar::Get().Register(
        testkit::BodyKind("HistoryCylinder", testkit::CylinderBody));
    testkit::HeldDocument document{SysDocumentType::dt_3DPart};
};

TEST_F(DeleteHistoryTest, EveryEmbodimentKeepsItsBodiesAsBuilt)
{
    AddBody(document.Top(), "HistoryBox");
    const std::optional<MbPath> path = document->AddEmbodiment({}, L"-01");
    ASSERT_TRUE(path);
    IfComponent& variant = *document->GetTopComponent(false, *path);
    AddBody(variant, "HistoryCylinder");
    const unsigned thread =
        document.Top().ReturnPartRebuildResult()->GetDetailSolid().GetFinalShellThreadIds().at(0);
    GetBodyProperties(document.Top(), thread, true)->name = L"Plate";

    const Seen mainBefore = Look(document.Top());
    const Seen variantBefore = Look(variant);
    ASSERT_GT(mainBefore.volume, 0);
    ASSERT_GT(variantBefore.volume, 0);
    ASSERT_EQ(controller::RunLocked(controller::feature::DeleteHistory(*document)), 1);

    const std::vector<std::string> imported{"ImportedBody"};
    for (const auto& [component, before] :
         {std::pair{&document.Top(), mainBefore}, std::pair{&variant, variantBefore}}) {
        const Seen after = Look(*component);
        EXPECT_EQ(after.classes, imported);
        EXPECT_NEAR(after.volume, before.volume, 1e-6);
        EXPECT_EQ(after.faceNames, before.faceNames);
        EXPECT_EQ(after.bodyName, before.bodyName);
    }
    EXPECT_EQ(Look(document.Top()).bodyName, L"Plate");

    // Nothing left to replace but the bodies themselves: a second deletion keeps them.
    ASSERT_EQ(controller::RunLocked(controller::feature::DeleteHistory(*document)), 1);
    EXPECT_EQ(Look(document.Top()).faceNames, mainBefore.faceNames);
}

TEST_F(DeleteHistoryTest, AnAssemblyWithInstancesIsRefusedUntouched)
{
    testkit::HeldDocument assembly(SysDocumentType::dt_3DAssembly);
    AddBody(document.Top(), "HistoryBox");
    SPtr<PartObject> instance =
        controller::instance::Create(assembly.Top(), *document, {}, MbPlacement3D());
    ASSERT_TRUE(instance);
    ASSERT_EQ(controller::RunLocked(controller::instance::Add(
                  assembly.Top(),
                  *QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(instance.get())))),
              1);
    const std::size_t objects = assembly.Top().ReturnPartRebuildResult()->GetCountObject();
    EXPECT_EQ(controller::RunLocked(controller::feature::DeleteHistory(*assembly)), 0);
    EXPECT_EQ(assembly.Top().ReturnPartRebuildResult()->GetCountObject(), objects);
}

} // namespace
