#pragma once
// The host's orientation manipulator shown in a corner of a 3D view: its scene (size, placement
// in the view, rebuilds of its model) and the dispatcher that shows it and turns the user's
// clicks on it into events. Nothing is drawn here; the scene keeps what it was told, and a test
// injects events as the dispatcher would produce them. UI thread only.
#include "geomix/MbAxis3D.h"

#include <memory>

class MpSceneSC3D
{
public:
    explicit MpSceneSC3D(double size) : m_size(size) {}

    double GetSize() const { return m_size; }
    void ReBuildModel() { ++m_rebuilds; }
    int GetRebuilds() const { return m_rebuilds; }
    // Places the scene for the view's client rectangle (pixels).
    void AdjustPosition(int left, int top, int right, int bottom);
    const int* GetPosition() const { return m_position; }

private:
    double m_size;
    int m_rebuilds = 0;
    int m_position[4] = {0, 0, 0, 0};
};

class MpDispatcherState
{
public:
    // The dispatcher of the scene, posting its events under the command id.
    static MpDispatcherState* Create(MpSceneSC3D& scene, unsigned id);
    static void Destroy(MpDispatcherState* dispatcher);

    MpSceneSC3D& GetScene() const { return m_scene; }
    unsigned GetId() const { return m_id; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool IsVisible() const { return m_visible; }

private:
    MpDispatcherState(MpSceneSC3D& scene, unsigned id) : m_scene(scene), m_id(id) {}

    MpSceneSC3D& m_scene;
    unsigned m_id;
    bool m_visible = true;
};

// One event of the manipulator: its code, the axis or point it concerns, an angle and two
// switches (flip the view, look from the opposite side).
struct MpEvent
{
    int code = 0;
    MbAxis3D axis;
    double angle = 0.0;
    bool flip = false;
    bool oppositeSide = false;
};
