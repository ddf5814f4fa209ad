// The default options of each format and direction.
#include "exchange3d/ConvTemplates.h"
#include "geomix/Math.h"

#include <gtest/gtest.h>

#include <set>

using namespace converters;

namespace {
std::set<int> Allowed(const BaseConvData& o)
{
    std::vector<bool> permissions;
    o.GetIoPermissions(permissions);
    std::set<int> allowed;
    for (std::size_t i = 0; i < permissions.size(); ++i)
        if (permissions[i])
            allowed.insert(static_cast<int>(i));
    return allowed;
}

std::set<int> All()
{
    std::set<int> all;
    for (int i = 0; i < iop_END; ++i)
        all.insert(i);
    return all;
}

std::set<int> AllBut(std::initializer_list<int> removed)
{
    std::set<int> all = All();
    for (const int r : removed)
        all.erase(r);
    return all;
}
} // namespace

TEST(DefaultsTest, ImportDefaults)
{
    const std::set<int> step{iop_rSolid,     iop_rSurface,         iop_rCurve,
                             iop_rPoint,     iop_rTextDescription, iop_rDimensions,
                             iop_rInvisible, iop_rDocInfo,         iop_rAttributes,
                             iop_rStyle,     iop_rDensity,         iop_rValidationProperties,
                             iop_rCS};
    const std::set<int> iges{iop_rSolid,     iop_rSurface, iop_rCurve,      iop_rPoint,
                             iop_rInvisible, iop_rDocInfo, iop_rAttributes, iop_rStyle};
    const std::set<int> partner{iop_rSolid,   iop_rSurface,    iop_rCurve,
                                iop_rPoint,   iop_rDimensions, iop_rInvisible,
                                iop_rDocInfo, iop_rAttributes, iop_rStyle};
    std::set<int> partnerMeshes = partner;
    partnerMeshes.insert({iop_rPolygonal, iop_rLOD0});
    const struct
    {
        unsigned type;
        std::set<int> permissions;
        bool stitched;
    } cases[] = {
        {3, step, true},
        {4, iges, true},
        {100, partner, true},
        {101, partner, true},
        {102, partnerMeshes, true},
        {103, partner, true},
        {104, partner, true},
        {105, partner, true},
        {106, partnerMeshes, true},
        {1, All(), true},
        {2, All(), true},
        {6, All(), true},
        {7, All(), true},
        {8, All(), true},
        {9, All(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto o = CreateTemplateConvData(c.type, true, -1);
        o->SetStitchSurfaces(false);
        o->SetStitchPrecision(0.05);
        const bool changesStitching = c.permissions != All();
        ConfigureDefaultConvData(*o);
        EXPECT_EQ(Allowed(*o), c.permissions);
        EXPECT_EQ(o->GetStitchSurfaces(), changesStitching);
        EXPECT_DOUBLE_EQ(o->GetStitchPrecision(), changesStitching ? 0.3 : 0.05);
        EXPECT_TRUE(o->IsFileAscii());
        EXPECT_EQ(o->GetAnnotationTextRepresentation(), tf_TextOnly);
    }
}

TEST(DefaultsTest, ExportDefaults)
{
    using P = std::set<int>;
    const struct
    {
        unsigned type;
        int version;
        P permissions;
        bool outOnlySurfaces;
        bool fileAscii;
        eTextForm textForm;
        bool separately;
        double sag; // 0: the constructor's
    } cases[] = {
        {3, 203,
         P{iop_wSolid, iop_wSurface, iop_wCurve, iop_wPoint, iop_wAssociated, iop_wInvisible,
           iop_wDocInfo, iop_wStyle},
         true, true, tf_TextOnly, true, 0},
        {3, 214,
         P{iop_wSolid, iop_wSurface, iop_wCurve, iop_wPoint, iop_wTextDescription, iop_wDimensions,
           iop_wAssociated, iop_wInvisible, iop_wDocInfo, iop_wStyle, iop_wAttributes},
         true, true, tf_TextOnly, true, 0},
        {4, -1, P{iop_wSolid, iop_wSurface, iop_wInvisible, iop_wDocInfo, iop_wStyle}, false, true,
         tf_TextOnly, true, 0},
        {5, -1, P{iop_wSolid, iop_wStyle, iop_wAssociated}, true, true, tf_TextOnly, true, 0.1},
        {6, -1, P{iop_wSolid}, true, false, tf_TextOnly, true, 0.1},
        {7, -1,
         P{iop_wSolid, iop_wSurface, iop_wCurve, iop_wStyle, iop_wPoint, iop_wDimensions,
           iop_wInvisible, iop_wTextDescription, iop_wAssociated, iop_wBRep, iop_wPolygonal,
           iop_wAttributes},
         true, true, tf_GeometryOnly, false, 0.1},
        {8, -1,
         P{iop_wSolid, iop_wSurface, iop_wCurve, iop_wPoint, iop_wDimensions, iop_wAssociated,
           iop_wTextDescription, iop_wDrafts, iop_wInvisible, iop_wStyle, iop_wValidationProperties,
           iop_wDensity, iop_wAttributes},
         true, true, tf_GeometryOnly, true, 0},
        {1, -1, AllBut({iop_wValidationProperties, iop_wDensity, iop_wAttributes}), true, true,
         tf_TextOnly, true, 0},
        {2, -1, AllBut({iop_wValidationProperties, iop_wDensity, iop_wAttributes}), true, true,
         tf_TextOnly, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.version));
        auto o = CreateTemplateConvData(c.type, false, c.version);
        o->StepData().stepType = ist_MetricStep;
        ConfigureDefaultConvData(*o);
        EXPECT_EQ(Allowed(*o), c.permissions);
        EXPECT_EQ(o->IsOutOnlySurfaces(), c.outOnlySurfaces);
        EXPECT_EQ(o->IsFileAscii(), c.fileAscii);
        EXPECT_EQ(o->GetAnnotationTextRepresentation(), c.textForm);
        EXPECT_EQ(o->ExportComponentsSeparately(), c.separately);
        if (c.sag > 0) {
            EXPECT_EQ(o->StepData().stepType, ist_MetricStep | ist_SpaceStep);
            EXPECT_DOUBLE_EQ(o->StepData().sag, c.sag);
        } else {
            EXPECT_EQ(o->StepData().stepType, ist_MetricStep);
            EXPECT_DOUBLE_EQ(o->StepData().sag, Math::visualSag);
        }
        EXPECT_TRUE(o->GetStitchSurfaces());
    }
}

TEST(DefaultsTest, ReadingAStep203OptionFileDropsTextsAndDimensions)
{
    auto o = CreateTemplateConvData(conv_STEP, false, 203);
    CompleteReadOptions(*o);
    EXPECT_FALSE(o->GetIoPermission(iop_wTextDescription));
    EXPECT_FALSE(o->GetIoPermission(iop_wDimensions));
    auto newer = CreateTemplateConvData(conv_STEP, false, 242);
    CompleteReadOptions(*newer);
    EXPECT_TRUE(newer->GetIoPermission(iop_wDimensions));
}
