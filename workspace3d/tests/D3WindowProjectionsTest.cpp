#include "ViewFixture.h"

#include "geomix/MbAxis3D.h"
#include "modelstore3d/D3Document.h"

namespace {

using D3WindowProjectionsTest = ViewFixture;
using vexlor::clock::Ms;

TEST_F(D3WindowProjectionsTest, AnUnappliedProjectionSetsTheIndexOnly)
{
    const MbPlacement3D before = Placement();
    EXPECT_FALSE(m_timed.SetProjection(ProjectionIndex(3), false, -1));
    m_clock.RunOut();
    EXPECT_EQ(Placement(), before);
    EXPECT_EQ(m_timed.GetCurrentView().GetProjectionIndex(), ProjectionIndex(3));
    EXPECT_EQ(m_dropDown.rebuilds, 1);
    EXPECT_EQ(m_dropDown.selected, 3);
}

TEST_F(D3WindowProjectionsTest, AnAnimatedProjectionEndsOnItsPlaceAndTellsItsDirection)
{
    m_timed.redrawCost = Ms(3);
    for (int number = 0; number < 8; ++number) {
        SCOPED_TRACE(number);
        m_listener.directions.clear();
        EXPECT_TRUE(m_timed.ChangeProjection(ProjectionIndex(number)) || number == 0);
        m_clock.RunOut();
        const MbPlacement3D place = ViewProjectionContainer::GetStandartPlace(number);
        EXPECT_TRUE(SameAxes(Placement(), place));
        EXPECT_EQ(m_timed.GetCurrentView().GetProjectionIndex(), ProjectionIndex(number));
        ASSERT_FALSE(m_listener.directions.empty());
        EXPECT_TRUE(m_listener.directions.front().IsSame(place.GetAxisZ(), 1e-12))
            << "1607 carries the target's Z axis";
        EXPECT_TRUE(m_listener.directions.back().IsSame(place.GetAxisZ(), 1e-9));
    }
    EXPECT_EQ(m_timed.IsCurrentViewIsometry(), false);
    m_timed.ChangeProjection(ProjectionIndex(6));
    m_clock.RunOut();
    EXPECT_TRUE(m_timed.IsCurrentViewIsometry());
}

TEST_F(D3WindowProjectionsTest, AUserProjectionKeepsItsIndexWhenReachedNotAfterAUsersTurn)
{
    MbPlacement3D saved;
    saved.InitXY(MbCartPoint3D(-40, 3, 8), MbVector3D(1, 1, 0), MbVector3D(-1, 1, 1));
    m_document->GetViewProjectionContainer().AddUserProjection({L"Mine", saved});
    m_timed.redrawCost = Ms(3);
    GetCfgOpt3D().keepScaleOnOrient.Set(1);

    EXPECT_TRUE(m_timed.SetProjection(ProjectionIndex(ProjectionIndex::esp_user, 0), true, -1));
    m_clock.RunOut();
    EXPECT_TRUE(SameAxes(Placement(), saved));
    EXPECT_EQ(m_timed.GetCurrentView().GetProjectionIndex(),
              ProjectionIndex(ProjectionIndex::esp_user, 0));
    EXPECT_EQ(m_dropDown.entries, std::vector<std::wstring>{L"Mine"});
    EXPECT_EQ(m_dropDown.selected, 0);

    m_timed.SetProjection(ProjectionIndex(0), true, -1);
    m_clock.RunOut();
    m_timed.SetProjection(ProjectionIndex(ProjectionIndex::esp_user, 0), true, -1);
    m_clock.Advance(Ms(40));
    m_timed.RotateView(101, 0.2); // the user turns the view meanwhile
    m_clock.RunOut();
    EXPECT_FALSE(SameAxes(Placement(), saved));
    EXPECT_EQ(m_timed.GetCurrentView().GetProjectionIndex(), ProjectionIndex())
        << "detected: no standard place";

    EXPECT_FALSE(m_timed.SetProjection(ProjectionIndex(ProjectionIndex::esp_user, 5), true, -1))
        << "no such user projection";
    EXPECT_FALSE(m_timed.SetProjection(ProjectionIndex(ProjectionIndex::esp_unfold), true, -1))
        << "a part without sheet metal has no unfold projection";
}

TEST_F(D3WindowProjectionsTest, ProjectionsByNameAndTheirNames)
{
    m_document->GetViewProjectionContainer().AddUserProjection(
        {L"Mine", ViewProjectionContainer::GetStandartPlace(4)});
    std::vector<std::wstring> list;
    m_timed.GetProjectionList(false, true, list);
    EXPECT_EQ(list, std::vector<std::wstring>{L"Mine"});
    list.clear();
    m_timed.GetProjectionList(false, false, list);
    EXPECT_EQ(list.size(), 10u);

    m_timed.SetProjectionByName(L"Top");
    m_clock.RunOut();
    EXPECT_TRUE(SameAxes(Placement(), ViewProjectionContainer::GetStandartPlace(2)));
    std::wstring name;
    m_timed.GetProjectionName(name);
    EXPECT_EQ(name, L"&Top");

    const MbPlacement3D before = Placement();
    m_timed.SetProjectionByName(L"No such view");
    m_timed.SetProjectionByName(nullptr);
    m_clock.RunOut();
    EXPECT_EQ(Placement(), before) << "an unknown name selects no projection";
    EXPECT_EQ(m_timed.GetCurrentView().GetProjectionIndex(), ProjectionIndex(2))
        << "detected from the placement";
}

TEST_F(D3WindowProjectionsTest, DirectChangesSetTheViewAndDetectTheProjection)
{
    const MbPlacement3D right = ViewProjectionContainer::GetStandartPlace(5);
    m_timed.LtChangeProjection(right, 7.0, true);
    EXPECT_EQ(Placement(), right);
    EXPECT_EQ(m_timed.GetScale(), 7.0);
    EXPECT_EQ(m_timed.GetCurrentView().GetProjectionIndex(), ProjectionIndex(5));
    const MbCube box(MbCartPoint3D(-1, -1, -1), MbCartPoint3D(1, 1, 1));
    m_timed.ChangeSceneParams(FrontView(4.0).GetPlacement(), 4.0, &box, false);
    EXPECT_EQ(m_timed.GetGabarit(), box);
    EXPECT_EQ(m_timed.GetCurrentView().GetProjectionIndex(), ProjectionIndex(3))
        << "the fixture looks along +Y: the bottom place";

    m_timed.redrawCost = Ms(3);
    MbPlacement3D tilted = ViewProjectionContainer::GetStandartPlace(0);
    tilted.Rotate(MbAxis3D(MbCartPoint3D(), MbVector3D(1, 0, 0)), 0.4);
    EXPECT_TRUE(m_timed.SetProjectionNormalToPlacement(tilted, MbCube(), -1));
    m_clock.RunOut();
    EXPECT_TRUE(SameAxes(Placement(), tilted));
}

} // namespace
