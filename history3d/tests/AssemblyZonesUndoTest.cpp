// Zones of an assembly beside its instances and mates: added, changed, excluded and deleted
// with an instance, each step undone and redone exactly; and kept by the document file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

#include "datummodel3d/Zones/ZoneKinds.h"
#include "history3d/IManager.h"
#include "modelctl3d/Feature.h"
#include "modelctl3d/Instance.h"
#include "modelctl3d/Placement.h"
#include "modelstore3d/DocumentFile.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartDump.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "testkit/BodyKinds.h"
#include "testkit/HeldDocument.h"
#include "testkit/SampleBodies.h"

namespace undoredo::tests {
namespace {

namespace fs = std::filesystem;
using controller::RunLocked;
using model::builder::impl::PartObjectRegistrar;

class AssemblyZones : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SPtr<PartObject> body =
            PartObjectRegistrar::Get().CreateByClassName("ZonesUndoBox", *part->GetUniqueName());
        ASSERT_EQ(RunLocked(controller::feature::Add(part.Top(), {body.get()}, nullptr, false,
                                                     controller::feature::AfterAdd::rebuild)),
                  1);
        instance = controller::instance::Create(assembly.Top(), *part, {}, MbPlacement3D());
        ASSERT_TRUE(instance);
        ASSERT_EQ(RunLocked(controller::instance::Add(
                      assembly.Top(),
                      *QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(instance.get())))),
                  1);
    }

    void Step(const std::function<void()>& work)
    {
        const std::unique_ptr<ISequencingOfActions> transaction = manager->BeginTransaction();
        work();
    }
    std::wstring Dump() const { return model::DumpPart(*assembly.Top().ReturnPartRebuildResult()); }
    UniqueName& Names() { return assembly->GetModel().GetUniqueName(); }

    PartObjectRegistrar::Registration registration =
        PartObjectRegistrar::Get().Register(testkit::BodyKind("ZonesUndoBox", testkit::BoxBody));
    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    std::unique_ptr<IManager> manager = CreateManager(assembly.get());
    SPtr<PartObject> instance;
};

TEST_F(AssemblyZones, EveryStepIsUndoneAndRedoneExactly)
{
    using namespace model::zone;
    std::vector<std::wstring> states{Dump()};
    SPtr<PartObject> zones = CreateZones(Names());
    SPtr<PartObject> zone = CreateZone(Names(), ZoneParAbs::par_Coord);
    zone->SetOwnerId(zones->GetObjectId());
    IfComponent& top = assembly.Top();
    Step([&] {
        ASSERT_EQ(RunLocked(controller::feature::Add(top, {zones.get(), zone.get()}, nullptr, true,
                                                     controller::feature::AfterAdd::rebuild)),
                  1);
    });
    states.push_back(Dump());
    Step([&] {
        SPtr<PartObject> changed = CreateZone(Names(), ZoneParAbs::par_Coord);
        ParamRecord record = zone->GetRecord();
        record.Set("placement", MbPlacement3D(MbCartPoint3D(0, 0, 5)));
        changed->SetRecord(record);
        ASSERT_EQ(RunLocked(controller::feature::Update(
                      top, *zone, *changed, controller::feature::AfterUpdate::rebuild, false)),
                  1);
    });
    states.push_back(Dump());
    Step([&] { ASSERT_EQ(RunLocked(controller::feature::Exclude(top, {zone.get()})), 1); });
    states.push_back(Dump());
    Step([&] {
        ASSERT_EQ(RunLocked(controller::feature::Delete(top, {zone.get(), instance.get()}, {}, true,
                                                        true, false)),
                  1);
    });
    states.push_back(Dump());
    for (std::size_t i = 1; i < states.size(); ++i)
        EXPECT_NE(states[i], states[i - 1]) << i;

    for (std::size_t i = states.size() - 1; i > 0; --i) {
        manager->Undo();
        EXPECT_EQ(Dump(), states[i - 1]) << "undo to " << i - 1;
    }
    for (std::size_t i = 1; i < states.size(); ++i) {
        manager->Redo();
        EXPECT_EQ(Dump(), states[i]) << "redo to " << i;
    }
}

TEST_F(AssemblyZones, AreKeptByTheDocumentFileWithTheInstances)
{
    using namespace model::zone;
    const fs::path folder =
        fs::temp_directory_path() / ("vx3d-zones-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    ASSERT_TRUE(d3doc::file::Write(*part, (folder / "box.vxp").wstring()));
    part->SetFileName((folder / "box.vxp").wstring());
    SPtr<PartObject> zones = CreateZones(Names());
    SPtr<PartObject> zone = CreateZone(Names(), ZoneParAbs::par_Coord);
    zone->SetOwnerId(zones->GetObjectId());
    ASSERT_EQ(RunLocked(controller::feature::Add(assembly.Top(), {zones.get(), zone.get()}, nullptr,
                                                 true, controller::feature::AfterAdd::rebuild)),
              1);
    std::vector<std::byte> bytes;
    ASSERT_TRUE(d3doc::file::Serialise(*assembly, bytes, d3doc::file::formatVersion, folder));
    const d3doc::file::Opened opened =
        d3doc::file::Deserialise(bytes, {}, d3doc::file::formatVersion, folder);
    fs::remove_all(folder);
    ASSERT_TRUE(opened.result) << opened.result.text;
    EXPECT_TRUE(opened.warnings.empty());
    EXPECT_EQ(model::DumpPart(opened.document->GetModel().GetPart()), Dump());
    EXPECT_TRUE(FindZones(opened.document->GetModel().GetPart()));
}

} // namespace
} // namespace undoredo::tests
