#include "workspace3d/SetupOpt/CfgIfc.h"

#include "SettingsFixture.h"

#include "draw3d/DrawTmpVEFContainer.h"
#include "prefstore/DocVariantOpt3D.h"

#include <functional>
#include <string>

namespace {

using CfgIfcTest = SettingsFixture;

// A setter written with the stored value and with another one, and the item it writes.
struct SetterCase
{
    const char* name;
    std::function<void()> writeSame;
    std::function<void()> writeNew;
    std::function<unsigned char()> state;
};

const SetterCase kSetterCases[] = {
    {"ChooseColor", [] { SetCfgChooseColor3D(chooseLayer1, GetCfgChooseColor3D(chooseLayer1)); },
     [] { SetCfgChooseColor3D(chooseLayer1, GetCfgChooseColor3D(chooseLayer1) ^ 0xFFu); },
     [] { return GetCfgOpt3D().chooseColor[1].GetState(); }},
    {"CheckFlow", [] { SetCfgCheckFlow(GetCfgCheckFlow()); },
     [] { SetCfgCheckFlow(!GetCfgCheckFlow()); },
     [] { return GetCfgOpt3D().checkFlow.GetState(); }},
    {"LCSSetActive", [] { SetCfgLCSSetActive(GetCfgLCSSetActive()); },
     [] { SetCfgLCSSetActive(!GetCfgLCSSetActive()); },
     [] { return GetCfgOpt3D().lcsSetActive.GetState(); }},
    {"LCSCreateInACS", [] { SetCfgLCSCreateInACS(GetCfgLCSCreateInACS()); },
     [] { SetCfgLCSCreateInACS(!GetCfgLCSCreateInACS()); },
     [] { return GetCfgOpt3D().lcsCreateInACS.GetState(); }},
};

TEST_F(CfgIfcTest, SettersMarkTheItemOnlyWhenTheValueChanges)
{
    for (const SetterCase& c : kSetterCases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.state(), option_state::isDefault);

        c.writeSame();
        EXPECT_EQ(c.state(), option_state::isDefault) << "an equal value leaves the flag alone";

        c.writeNew();
        EXPECT_EQ(c.state(), option_state::modified) << "0x02 set, 0x08 cleared";
    }
}

TEST_F(CfgIfcTest, ChooseColoursExistForThreeLayersOnly)
{
    SetCfgChooseColor3D(chooseLayer2, 0xABCDEFu);
    EXPECT_EQ(GetCfgChooseColor3D(chooseLayer2), 0xABCDEFu);

    const CfgOpt3D before = GetCfgOpt3D();
    SetCfgChooseColor3D(chooseNoLayer, 0x111111u);
    for (int layer = 0; layer < 3; ++layer) {
        EXPECT_EQ(GetCfgOpt3D().chooseColor[layer].Get(), before.chooseColor[layer].Get());
        EXPECT_EQ(GetCfgOpt3D().chooseColor[layer].GetState(),
                  before.chooseColor[layer].GetState());
    }
    EXPECT_TRUE(debug::RecordedAsserts().empty()) << "writing a colourless layer is no fault";

    EXPECT_EQ(GetCfgChooseColor3D(chooseNoLayer), 0u);
    const auto reports = debug::RecordedAsserts();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].expression, "(false)");
    EXPECT_NE(reports[0].sourcePath.find("CfgIfc"), std::string::npos);
}

TEST_F(CfgIfcTest, ProjectOptionsFollowTheDocumentType)
{
    struct Case
    {
        int type;
        DocComponentOpt3D* expected;
    };
    const Case cases[] = {
        {4, &DocDetailPrjOpt3D::Get()},       {6, &DocAssemblyPrjOpt3D::Get()},
        {8, &DocAssemblyTechPrjOpt3D::Get()}, {0, &DocDetailPrjOpt3D::Get()},
        {5, &DocDetailPrjOpt3D::Get()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetD3Tuning(true, static_cast<SysDocumentType>(c.type)), c.expected)
            << "type " << c.type;
}

TEST_F(CfgIfcTest, ProjectOptionsAreReadAndWrittenApartFromTheActiveDocument)
{
    GetD3Tuning(true, SysDocumentType::dt_3DAssembly)->SetLengthUnits(2);
    GetD3Tuning(true, SysDocumentType::dt_3DAssemblyTech)->SetLengthUnits(3);

    EXPECT_EQ(GetD3Tuning(true, SysDocumentType::dt_3DAssembly)->GetLengthUnits(), 2);
    EXPECT_EQ(GetD3Tuning(true, SysDocumentType::dt_3DAssemblyTech)->GetLengthUnits(), 3);
    EXPECT_EQ(GetD3Tuning(true, SysDocumentType::dt_3DPart)->GetLengthUnits(), 0);

    // No 3D window is active: the active document's options are none, whatever the type.
    for (int type : {4, 6, 8, 0}) {
        EXPECT_EQ(GetD3Tuning(false, static_cast<SysDocumentType>(type)), nullptr);
        EXPECT_EQ(GetVTuning(false, static_cast<SysDocumentType>(type)), nullptr);
    }
    EXPECT_EQ(GetD3ActiveDocTuning(), nullptr);
}

TEST_F(CfgIfcTest, VariantOptionsFollowTheDocumentType)
{
    EXPECT_EQ(GetVTuning(true, SysDocumentType::dt_3DAssembly),
              &DocVariantOpt3D::Get(SysDocumentType::dt_3DAssembly));
    EXPECT_NE(GetVTuning(true, SysDocumentType::dt_3DAssembly),
              GetVTuning(true, SysDocumentType::dt_3DPart));
}

TEST_F(CfgIfcTest, SetCheckFlowAnswersThePreviousValue)
{
    SetCfgCheckFlow(true);
    EXPECT_TRUE(SetCfgCheckFlow(false));
    EXPECT_FALSE(SetCfgCheckFlow(false));
    EXPECT_FALSE(GetCfgCheckFlow());
}

class PlayerEnv : public RecordPlayerEnv
{
public:
    explicit PlayerEnv(bool checkFlow) : m_checkFlow(checkFlow) {}
    bool& GetCheckFlow() override { return m_checkFlow; }

private:
    bool m_checkFlow;
};

TEST_F(CfgIfcTest, PlayerDecidesCheckFlowOnlyWhileThePlayerModeIsOn)
{
    struct Case
    {
        bool registered;
        unsigned appConfig;
        bool expected; // stored switch on, player's setting off
    };
    const Case cases[] = {
        {false, 0x40000, true},
        {true, 0, true},
        {true, 0xFFFBFFFF, true}, // every bit but the player's
        {true, 0x40000, false},
    };
    SetCfgCheckFlow(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.registered << " 0x" << std::hex << c.appConfig);
        RegisterRecordPlayerEnv(c.registered ? std::make_unique<PlayerEnv>(false) : nullptr);
        VI::SetAppConfig(c.appConfig);
        EXPECT_EQ(GetCfgCheckFlow(), c.expected);
    }
}

TEST_F(CfgIfcTest, SetCheckFlowWritesTheStoredSwitchWhilePlaying)
{
    RegisterRecordPlayerEnv(std::make_unique<PlayerEnv>(true));
    VI::SetAppConfig(0x40000);
    SetCfgCheckFlow(false);

    EXPECT_TRUE(GetCfgCheckFlow()) << "the player still decides";
    EXPECT_TRUE(GetRecordPlayerEnv()->GetCheckFlow());
    EXPECT_EQ(GetCfgOpt3D().checkFlow.Get(), 0);
}

TEST_F(CfgIfcTest, UnchosenOrientationReadsAsProjectionSeven)
{
    EXPECT_EQ(GetCfgValueOrientation(), 7);
    GetCfgOpt3D().valueOrientation.Set(3);
    EXPECT_EQ(GetCfgValueOrientation(), 3);
}

TEST_F(CfgIfcTest, PhantomTransparentColourReplacesAllOfTheCallersColour)
{
    AdvancedColor color;
    color.optical = 12;
    color.kind = 0;
    color.finishing.emplace_back(new FinishingParameters);
    GetCfgOpt3D().phantomOperColor.Set(0x00123456u);

    AdvancedColor& filled = GetCfgPhantomOperTranspColor3D(color);

    EXPECT_EQ(&filled, &color);
    EXPECT_EQ(color, DrawTmpVEFContainer::GetTransparencyColor(0x00123456u, true, true));
}

TEST_F(CfgIfcTest, ZoneGroupIsHandedOutInPlace)
{
    CfgZones3D* zones = GetCfgZones();
    EXPECT_EQ(zones, &GetCfgOpt3D().zones);

    AdvancedColor face = zones->zoneGridCol.Get();
    face.color = 0x00204080;
    ASSERT_TRUE(zones->zoneGridCol.Set(face));
    zones->SetModified();
    EXPECT_EQ(GetCfgOpt3D().zones.zoneGridCol.Get().color, 0x00204080);
    EXPECT_EQ(GetCfgOpt3D().zones.GetState(), option_state::modified);
}

TEST_F(CfgIfcTest, SwitchesReadAnyNonZeroValueAsOn)
{
    GetCfgOpt3D().invHighlight.Set(5);
    EXPECT_TRUE(GetCfgInvHighlight());
    GetCfgOpt3D().invHighlight.Set(0);
    EXPECT_FALSE(GetCfgInvHighlight());
}

} // namespace
