#include "workspace3d/Utilities/MngAnimation3D/Animation.h"
#include "workspace3d/Utilities/AxisNormalise.h"

#include "basekit/HostClock.h"
#include "diagkit/Assert.h"
#include "workspace3d/SetupOpt/CfgIfc.h"
#include "workspace3d/Utilities/MngAnimation3D/MngAnimation3D.h"
#include "workspace3d/Windows/D3Window.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

namespace animation {
namespace {

// The running animation: its step, timer and finish.
struct Running
{
    // Shared so that a frame in progress keeps its state while the animation is stopped or
    // replaced from inside it.
    std::shared_ptr<std::function<bool()>> step;
    unsigned timer = 0;
    std::function<void()> finish;
};

Running& Current()
{
    static Running running;
    return running;
}

void End()
{
    Running& running = Current();
    if (running.timer)
        vexlor::timer::Kill(running.timer);
    running.timer = 0;
    running.step = nullptr;
    const std::function<void()> finish = std::move(running.finish);
    running.finish = nullptr;
    if (finish)
        finish();
}

void Tick()
{
    const std::shared_ptr<std::function<bool()>> step = Current().step;
    if (step && !(*step)() && Current().step == step)
        End();
}

bool AxesDiffer(const MbPlacement3D& a, const MbPlacement3D& b)
{
    for (const auto& [u, v] : {std::pair{a.GetAxisX(), b.GetAxisX()}, {a.GetAxisY(), b.GetAxisY()},
                               {a.GetAxisZ(), b.GetAxisZ()}})
        if (std::abs(u.x - v.x) >= Math::region || std::abs(u.y - v.y) >= Math::region ||
            std::abs(u.z - v.z) >= Math::region)
            return true;
    return false;
}

bool OriginsDiffer(const MbPlacement3D& a, const MbPlacement3D& b)
{
    return !SameComponents(a.GetOrigin(), b.GetOrigin(), Math::region);
}

MbCartPoint3D Centre(const MbCube& box)
{
    const MbCartPoint3D& a = box.GetMin();
    const MbCartPoint3D& b = box.GetMax();
    return MbCartPoint3D((a.x + b.x) * 0.5, (a.y + b.y) * 0.5, (a.z + b.z) * 0.5);
}


// A box that holds something: an empty one becomes the unit box at the origin.
void CheckGabarit(MbCube& box)
{
    if (box.IsEmpty())
        box = MbCube(MbCartPoint3D(-0.5, -0.5, -0.5), MbCartPoint3D(0.5, 0.5, 0.5));
}

// +pi or -pi by the sign of a's largest component (ties: all three X; Y and Z: Y; X and Z: Z;
// X and Y: X).
double HalfTurn(const MbVector3D& a)
{
    const double ax = std::abs(a.x), ay = std::abs(a.y), az = std::abs(a.z);
    const auto same = [](double u, double v) { return std::abs(u - v) <= 1e-10; };
    double pick = a.x;
    if (same(ax, ay) && same(ay, az))
        pick = a.x;
    else if (same(ay, az) && ay > ax)
        pick = a.y;
    else if (same(ax, az) && ax > ay)
        pick = a.z;
    else if (same(ax, ay) && ax > az)
        pick = a.x;
    else if (ay >= ax && ay >= az)
        pick = a.y;
    else if (az >= ax && az >= ay)
        pick = a.z;
    return pick < 0.0 ? -std::numbers::pi : std::numbers::pi;
}

class Builder
{
public:
    Builder(D3Window& window, const MbCube* box, double fitScale, const Viewport& workArea)
        : m_window(window), m_box(box), m_fitScale(fitScale), m_workArea(workArea)
    {
    }

    // The window's box at its current scale (the given box when there is one).
    MbCube TakeBox() const
    {
        if (m_box && !m_box->IsEmpty())
            return *m_box;
        return m_window.GetGabarit();
    }

    // The scale that fits the state's box in the work area; none when it is already the
    // window's or the box gives no size.
    std::optional<double> Fit(MngAnimation3D& state, MbPlacement3D& target, const MbCube& reference,
                              std::vector<double>& tried)
    {
        MbCube inView = state.m_box;
        inView.Transform(target.GetMatrixInto());
        const double width = std::abs(inView.GetMax().x - inView.GetMin().x);
        const double height = std::abs(inView.GetMax().y - inView.GetMin().y);
        if (width <= 1e-10 || height <= 1e-10)
            return std::nullopt;
        double candidate = m_fitScale;
        if (m_fitScale <= -1.0) {
            // A pixel is one screen unit of the view's scale.
            const double areaWidth = m_workArea.right - m_workArea.left;
            const double areaHeight = m_workArea.top - m_workArea.bottom;
            candidate = std::min(areaWidth / width, areaHeight / height);
        }
        if (m_fitScale < 0.0)
            candidate = candidate * 95.0 / 100.0;
        candidate = std::max(candidate, Math::minLength);
        if (std::abs(candidate - m_window.GetScale()) <= Math::minLength)
            return std::nullopt;
        const bool triedBefore = std::any_of(tried.begin(), tried.end(), [&](double scale) {
            return std::abs(scale - candidate) <= Math::minLength;
        });
        tried.push_back(candidate);
        m_window.ChangeScale(candidate);
        const MbCube box = TakeBox();
        const auto extent = [](const MbCube& cube, int axis) {
            const MbVector3D d = cube.GetMax() - cube.GetMin();
            return axis == 0 ? d.x : axis == 1 ? d.y : d.z;
        };
        bool differs = false;
        for (int axis = 0; axis < 3; ++axis)
            differs = differs || std::abs(extent(box, axis) - extent(reference, axis)) > Math::LengthEps;
        if (!differs)
            return std::nullopt;
        state.m_box = box;
        target.ResetFlag();
        target.SetOrigin(Centre(box));
        if (triedBefore)
            return candidate;
        return Fit(state, target, reference, tried).value_or(candidate);
    }

private:
    D3Window& m_window;
    const MbCube* m_box;
    double m_fitScale;
    Viewport m_workArea;
};

void Turn(MngAnimation3D& state, const MbPlacement3D& from, const MbPlacement3D& to)
{
    const double dx = from.GetAxisX().Dot(to.GetAxisX());
    const double dy = from.GetAxisY().Dot(to.GetAxisY());
    const double dz = from.GetAxisZ().Dot(to.GetAxisZ());
    state.m_twistCase = std::min(dy, dz) > dx ? 1 : dz > dy ? 2 : 3;
    const auto axisOf = [](const MbPlacement3D& place, int which) -> const MbVector3D& {
        return which == 1 ? place.GetAxisX() : which == 2 ? place.GetAxisY() : place.GetAxisZ();
    };
    const int c = state.m_twistCase;
    const MbVector3D& a = axisOf(from, c);
    const MbVector3D& b = axisOf(to, c);
    const MbCartPoint3D centre = Centre(state.m_box);
    const MbVector3D cross = a.Cross(b);
    const double sine = cross.Length();
    const double cosine = a.Dot(b);
    if (sine >= 1e-12) {
        state.m_axis = MbAxis3D(centre, cross * (1.0 / sine));
        state.m_angle1 = std::atan2(sine, cosine);
    } else if (cosine >= 0.0) {
        state.m_angle1 = 0.0;
    } else {
        state.m_angle1 = HalfTurn(a);
        int other = 0;
        if (c == 1)
            other = dz > dy ? 3 : 2;
        else if (c == 2)
            other = dx > dz ? 1 : 3;
        else
            other = dy > dx ? 2 : 1;
        MbVector3D axis = axisOf(from, other);
        axis -= a * axis.Dot(a);
        NormaliseAxis(axis);
        state.m_axis = MbAxis3D(centre, axis);
    }
    if (state.m_angle1 == 0.0)
        return;
    const int next = c == 1 ? 2 : c == 2 ? 3 : 1;
    MbVector3D v = axisOf(from, next);
    v.Rotate(state.m_axis, state.m_angle1);
    const MbVector3D& p = c == 1 ? to.GetAxisZ() : c == 2 ? to.GetAxisX() : to.GetAxisY();
    const MbVector3D& q = c == 1 ? to.GetAxisY() : c == 2 ? to.GetAxisZ() : to.GetAxisX();
    state.m_angle2 = -std::atan2(p.Dot(v), q.Dot(v));
    if (std::abs(state.m_angle2) < 1e-12)
        state.m_angle2 = 0.0;
}

} // namespace

unsigned FramesOfLevel(int level)
{
    static constexpr unsigned frames[] = {5, 12, 25, 33, 50, 100, 150};
    return frames[std::clamp(level, 1, 7) - 1];
}

Params CreateParams(D3Window& window, const MbPlacement3D& from, const MbPlacement3D& to,
                    const MbCube* box, OriginPosition position, double fitScale, bool fit,
                    double targetScale, bool moveOrigin, bool animate, const Viewport* workArea)
{
    MngAnimation3D state(window);
    if (window.GetZoomHistory().empty())
        window.SaveCurrentZoomForUndo();

    MbPlacement3D target = to;
    if (target.IsLeft())
        target.InitXY(target.GetOrigin(), target.GetAxisX(), -target.GetAxisY(), false);

    if (box && !box->IsEmpty()) {
        state.m_box = *box;
    } else {
        window.MarkGabaritDirty();
        state.m_box = window.GetGabarit();
    }
    if (state.m_box.IsEmpty()) {
        CheckGabarit(state.m_box);
        targetScale = 1.0;
    }
    if (position == originBoxCentre) {
        target.ResetFlag();
        target.SetOrigin(Centre(state.m_box));
    }
    state.m_start = from;

    const MbRect area = workArea ? *workArea : window.GetWorkAreaRect();

    double endScale = window.GetScale();
    if (targetScale > 0.0) {
        state.m_startScale = window.GetScale();
        state.m_scaleDelta = targetScale - state.m_startScale;
        state.m_animateScale = std::abs(state.m_scaleDelta) >= Math::minLength;
        endScale = targetScale;
    } else if (fitScale > -1.0 || !GetCfgKeepScaleOnOrient3D() || fit) {
        if (!state.m_box.IsEmpty() && state.m_box.GetDiagonal() >= Math::minLength) {
            Builder builder(window, box, fitScale, area);
            state.m_startScale = window.GetScale();
            window.ChangeScale(1.0);
            window.MarkGabaritDirty();
            MbCube reference = builder.TakeBox();
            const MbCartPoint3D c = Centre(reference);
            const MbVector3D half = (reference.GetMax() - reference.GetMin()) * 1.5;
            reference = MbCube(c - half, c + half);
            window.ChangeScale(state.m_startScale);
            std::vector<double> tried;
            double result = builder.Fit(state, target, reference, tried).value_or(-1.0);
            if (result < 0.0)
                result = state.m_startScale;
            if (std::abs(window.GetScale() - state.m_startScale) >= Math::minLength)
                window.ChangeScale(state.m_startScale);
            state.m_scaleDelta = result - state.m_startScale;
            state.m_animateScale = std::abs(state.m_scaleDelta) >= Math::minLength;
            endScale = result;
        }
    }

    if ((position == originWorkArea || position == originBoxCentre) && endScale > 0.0) {
        const double gx = window.GetClientWidth() * 0.5 - (area.left + area.right) * 0.5;
        const double gy = window.GetClientHeight() * 0.5 - (area.bottom + area.top) * 0.5;
        if (std::hypot(gx, gy) > 0.5) {
            // The pixel offset as a model vector in the old view, carried into the new one.
            const MbVector3D inOld = from.GetAxisX() * gx - from.GetAxisY() * gy;
            double lx = 0.0, ly = 0.0;
            from.VectorProjection(inOld, lx, ly);
            const MbVector3D inNew =
                (target.GetAxisX() * lx + target.GetAxisY() * ly) * (1.0 / endScale);
            target.ResetFlag();
            target.Move(inNew);
        }
    }

    state.m_animatePlace = OriginsDiffer(from, target) || AxesDiffer(from, target);
    if (state.m_animatePlace && !fit && !GetCfgAnimateViewShift3D())
        state.m_animatePlace = AxesDiffer(from, target);

    if (state.m_animatePlace) {
        VX_ASSERT(!from.IsLeft() && !target.IsLeft());
        Turn(state, from, target);
        if (moveOrigin && (GetCfgAnimateViewShift3D() || fit)) {
            MbCartPoint3D p = target.GetOrigin();
            const MbCartPoint3D centre = Centre(state.m_box);
            if (state.m_angle2 != 0.0) {
                MbVector3D twist = state.m_twistCase == 1   ? target.GetAxisX()
                                   : state.m_twistCase == 2 ? target.GetAxisY()
                                                            : target.GetAxisZ();
                twist.Normalize();
                p.Rotate(MbAxis3D(centre, twist), -state.m_angle2);
            }
            if (state.m_angle1 != 0.0)
                p.Rotate(state.m_axis, -state.m_angle1);
            state.m_originShift = p - from.GetOrigin();
        }
    }

    VX_ASSERT(state.m_frameCount == 0);
    if (state.m_animateScale || state.m_animatePlace) {
        if (GetCfgCheckFlow() && animate) {
            window.BeginManualShift();
            const vexlor::clock::Ms begin = vexlor::clock::Now();
            window.RedrawView(0);
            // Whole milliseconds of the host clock: a frame is to take 20 of them.
            const long long t = (vexlor::clock::Now() - begin).count();
            VX_ASSERT(t >= 0);
            const double factor = t > 20 ? 20.0 / double(t) : 1.0;
            unsigned frames = unsigned(double(FramesOfLevel(GetCfgAnimationSmoothness3D())) * factor);
            frames &= 0xFFu;
            frames = std::max(frames, 5u);
            state.m_delay = t < 20 ? unsigned(20 - t) : 0u;
            state.m_frameCount = frames - 2;
        } else {
            state.m_frameCount = 1;
        }
    }

    Params params;
    if (state.m_frameCount == 0)
        return params;
    window.SaveNewZoomForUndo(target, state.m_animateScale ? endScale : window.GetScale());
    params.step = state;
    params.interval = 15;
    params.valid = true;
    return params;
}

void Start(const Params& params)
{
    if (!VX_ASSERT(params.step))
        return;
    Stop();
    Running& running = Current();
    const auto step = std::make_shared<std::function<bool()>>(params.step);
    running.step = step;
    running.finish = params.finish;
    if (!(*step)()) {
        if (Current().step == step)
            End();
        return;
    }
    if (Current().step == step)
        running.timer = vexlor::timer::Start(params.interval, Tick);
}

void Stop()
{
    if (Current().step)
        End();
}

bool IsRunning()
{
    return bool(Current().step);
}

} // namespace animation
