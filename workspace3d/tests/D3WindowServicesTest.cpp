#include "ViewFixture.h"

#include "modelstore3d/D3Document.h"
#include "workspace3d/Windows/D3PrManager.h"

namespace {

using D3WindowServicesTest = ViewFixture;

TEST_F(D3WindowServicesTest, TheFirstWindowStartsWithTheStoredViewASecondWithTheCurrentOnes)
{
    MbPlacement3D stored = ViewProjectionContainer::GetStandartPlace(6);
    m_document->SetViewProjection(ViewProjection(stored, 2.5));
    D3PrManager processes;
    m_window.SetPrManager(&processes);
    processes.OpenView(1, &m_window);
    m_window.InitialUpdate();
    EXPECT_EQ(m_window.GetCurrentView().GetPlacement(), stored);
    EXPECT_EQ(m_window.GetScale(), 2.5);
    EXPECT_EQ(m_window.GetCursorEnableCount(), 0);
    EXPECT_TRUE(m_window.GetCursor().IsHidden()) << "the cursor starts disabled";

    m_window.LtChangeProjection(ViewProjectionContainer::GetStandartPlace(2), 7.0, false);
    m_window.EnableCursor(true, false);
    D3Window second(200, 150);
    second.SetD3Editor(m_editor.get());
    second.SetPrManager(&processes);
    processes.OpenView(2, &second);
    second.InitialUpdate();
    EXPECT_EQ(second.GetCurrentView().GetPlacement(), m_window.GetCurrentView().GetPlacement());
    EXPECT_EQ(second.GetScale(), 7.0);
    EXPECT_EQ(second.GetCursorEnableCount(), 1);
    second.SetD3Editor(nullptr);
    m_window.SetPrManager(nullptr);
}

TEST_F(D3WindowServicesTest, OnlyTheChangesBetweenZeroAndOneReachTheCursor)
{
    WindowCursor& cursor = m_timed.GetCursor();
    m_timed.EnableCursor(true, false);
    m_timed.EnableCursor(true, false);
    m_timed.EnableCursor(false, true);
    EXPECT_EQ(m_timed.GetCursorEnableCount(), 2);
    EXPECT_FALSE(cursor.IsHidden()) << "still enabled: nothing reached the cursor";
    EXPECT_TRUE(cursor.IsEnabled());
    m_timed.EnableCursor(false, true);
    m_timed.EnableCursor(false, true);
    EXPECT_EQ(m_timed.GetCursorEnableCount(), 0);
    EXPECT_TRUE(cursor.IsHidden());
    EXPECT_FALSE(cursor.IsEnabled()) << "told the inverse of keep";
    m_timed.EnableCursor(true, false);
    EXPECT_FALSE(cursor.IsHidden());
    EXPECT_TRUE(cursor.IsEnabled());
}

TEST_F(D3WindowServicesTest, GridIdsAndTheObservePosition)
{
    std::vector<unsigned> ids{4, 5, 6};
    m_timed.SetAuxGridObjIds(ids, true);
    std::vector<unsigned> more{6, 7, 4, 8};
    m_timed.SetAuxGridObjIds(more, true);
    EXPECT_EQ(more, (std::vector<unsigned>{7, 8})) << "the repeated ids leave the caller's array";
    EXPECT_EQ(m_timed.GetAuxGridObjIds(), (std::vector<unsigned>{4, 5, 6, 7, 8}));
    std::vector<unsigned> gone{8, 4, 9};
    m_timed.SetAuxGridObjIds(gone, false);
    EXPECT_EQ(m_timed.GetAuxGridObjIds(), (std::vector<unsigned>{5, 6, 7}));

    const int redraws = m_timed.GetRedrawCount();
    m_timed.SetObservePos(m_timed.GetCurrentView().GetObservePos() + 5e-11);
    EXPECT_EQ(m_timed.GetRedrawCount(), redraws) << "within 1e-10: nothing";
    m_timed.SetObservePos(300.0);
    EXPECT_EQ(m_timed.GetVexlorWinData().GetObservePos(), 300.0);
    EXPECT_EQ(m_timed.GetRedrawCount(), redraws + 1);
}

TEST_F(D3WindowServicesTest, AnActiveProcessIsFoundUnderATransparentOne)
{
    EXPECT_EQ(GetProcessIfActive(m_editor.get(), 10377), nullptr) << "no window processes";
    D3PrManager document;
    m_window.SetPrManager(&document);
    document.OpenView(1, &m_timed);
    PrProcess command(&m_processes, 10377);
    PrProcess view(&m_processes, 2411); // transparent
    m_processes.Run(&command, false);
    EXPECT_EQ(GetProcessIfActive(m_editor.get(), 10377), &command);
    m_processes.Run(&view, false);
    EXPECT_EQ(GetProcessIfActive(m_editor.get(), 10377), &command) << "under the transparent one";
    EXPECT_EQ(GetProcessIfActive(m_editor.get(), 2411), &view);
    EXPECT_EQ(GetProcessIfActive(m_editor.get(), 10378), nullptr) << "not running";
    m_processes.StopProcess(command);
    m_window.SetPrManager(nullptr);
}

} // namespace
