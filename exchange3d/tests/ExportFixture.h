#pragma once
// Documents to export: a part of a block and a cylinder apart from it, and assemblies placing
// it; files read back by Open CASCADE's own readers.
#include "ExchangeTestSupport.h"
#include "exchange3d/Export3D.h"
#include "featuremodel3d/ElementaryBodyRecord.h"
#include "geomix/exchange/ExchangeFileReport.h"
#include "modelctl3d/Feature.h"
#include "modelctl3d/Instance.h"
#include "modelctl3d/Layers.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfLayered.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "testkit/HeldDocument.h"

#include <gtest/gtest.h>

#include <numbers>

namespace exchange_test {

inline constexpr double blockVolume = 10.0 * 20.0 * 30.0;
inline constexpr double cylinderVolume = std::numbers::pi * 25.0 * 10.0;
inline constexpr double partVolume = blockVolume + cylinderVolume;
// Along X: the block's centre at 5, the cylinder's at 50.
inline constexpr double partCentreX = (blockVolume * 5.0 + cylinderVolume * 50.0) / partVolume;

class ExportFixture : public testing::Test
{
protected:
    static SPtr<PartObject> AddBody(testkit::HeldDocument& document,
                                    const model::elementary::Parameters& parameters)
    {
        model::D3Model& model = document->GetModel();
        const ParamRecord record = model::elementary::MakeRecord(parameters);
        SPtr<PartObject> object = model::builder::impl::PartObjectRegistrar::Get().Create(
            model::elementary::kind, model.GetUniqueName(), &record);
        EXPECT_EQ(controller::RunLocked(controller::feature::Add(
                      document.Top(), {object.get()}, nullptr, true,
                      controller::feature::AfterAdd::rebuild)),
                  1);
        return object;
    }

    // A 10 x 20 x 30 block at the origin on layer 7, a cylinder of diameter 10 and height 10
    // standing at (50, 0, 0); the file name gives the part its name.
    static void BuildPart(testkit::HeldDocument& part, const wchar_t* fileName = L"/models/Bracket.vxp")
    {
        model::elementary::Parameters block;
        block.length = 10;
        block.width = 20;
        block.sides[0].height = 30;
        const SPtr<PartObject> first = AddBody(part, block);
        model::elementary::Parameters cylinder;
        cylinder.bodyType = ElementaryBodyType::cylinder;
        cylinder.placement = MbPlacement3D(MbCartPoint3D(50, 0, 0));
        cylinder.diameter = 10;
        cylinder.sides[0].height = 10;
        AddBody(part, cylinder);
        ASSERT_EQ(controller::RunLocked(controller::layers::SetObjectsLayer(
                      part.Top(), {{static_cast<IfLayered*>(first.get()), 7u}})),
                  1);
        part->SetFileName(fileName);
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

    std::filesystem::path Path(const std::string& name) const { return folder / name; }

    static geomix::exchange::ExchangeFileReport ReadBack(const std::filesystem::path& path)
    {
        return geomix::exchange::ReadExchangeFile(path.string());
    }

    ScratchDir folder;
    RecordingConfigurator configurator;
};

} // namespace exchange_test
