#pragma once
// The pick fixture's box in a window whose redraws take a set time on a manual clock, with a
// process that notes the view messages it receives (orientation 1607 with its direction, zoom
// about a point 1609 with its ratio).
#include "PickFixture.h"
#include "SettingsFixture.h"

#include "cmdengine/PrManager.h"
#include "testkit/ManualClock.h"
#include "workspace3d/Utilities/MngAnimation3D/Animation.h"
#include "workspace3d/Windows/ViewMessages.h"

#include <optional>

// A window whose every redraw spends `redrawCost` on the manual clock.
class TimedWindow : public D3Window
{
public:
    TimedWindow(testkit::ManualClock& clock) : D3Window(200, 150), m_clock(clock)
    {
        // The messages a drag hands on to the window.
        for (unsigned message : {514u, 517u, 1556u})
            m_messages[message] = [this](MessageId id, unsigned long, long) -> std::optional<long> {
                received.push_back(id);
                return 0;
            };
    }
    std::vector<unsigned> received;
    void RedrawView(int type) override
    {
        D3Window::RedrawView(type);
        m_clock.Spend(redrawCost);
    }
    vexlor::clock::Ms redrawCost{0};

private:
    testkit::ManualClock& m_clock;
};

class ViewListener final : public PrProcess
{
public:
    explicit ViewListener(PrManager& manager) : PrProcess(&manager, 9435) {}
    bool OnWndMsg(unsigned message, unsigned long wParam, long lParam, long*) override
    {
        if (message == viewmsg::orientationChanged) {
            directions.push_back(*reinterpret_cast<const MbVector3D*>(lParam));
            withCentre.push_back(wParam != 0);
        } else if (message == viewmsg::zoomedAboutPoint) {
            ratios.push_back(*reinterpret_cast<const double*>(wParam));
        }
        return false;
    }
    std::vector<MbVector3D> directions;
    std::vector<bool> withCentre;
    std::vector<double> ratios;
};

class ViewFixture : public PickFixture
{
protected:
    ViewFixture()
    {
        m_saved = GetCfgOpt3D();
        m_timed.SetD3Editor(m_editor.get());
        m_timed.SetCurrentView(FrontView(4.0));
        m_timed.SetPrManager(&m_processes);
        m_timed.SetProjectionsDropDown(&m_dropDown);
        m_processes.Run(&m_listener, false);
    }
    ~ViewFixture() override
    {
        animation::Stop();
        m_processes.StopAll();
        m_timed.SetD3Editor(nullptr);
        GetCfgOpt3D() = m_saved;
    }

    MbPlacement3D Placement() const { return m_timed.GetCurrentView().GetPlacement(); }
    static bool SameAxes(const MbPlacement3D& a, const MbPlacement3D& b, double eps = 1e-9)
    {
        return a.GetAxisX().IsSame(b.GetAxisX(), eps) && a.GetAxisY().IsSame(b.GetAxisY(), eps) &&
               a.GetAxisZ().IsSame(b.GetAxisZ(), eps);
    }

    testkit::ManualClock m_clock;
    CfgOpt3D m_saved;
    PrManager m_processes;
    ViewListener m_listener{m_processes};
    ProjectionsDropDown m_dropDown;
    TimedWindow m_timed{m_clock};
};
