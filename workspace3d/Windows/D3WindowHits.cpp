// The window's hit queries: along a ray, in a rectangle, and the model point nearest to the
// cursor's axis.
#include "workspace3d/Windows/D3Window.h"

#include "diagkit/Assert.h"
#include "draw3d/ViewportProjector.h"
#include "draw3d/ViewportWithDepth.h"
#include "partmodel3d/IfComponent.h"
#include "uishell/SyVariables.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"
#include "workspace3d/Editor/ObjHit.h"

#include <cmath>
#include <limits>

namespace {

// Keeps the current tool of the UI thread for a scope and gives it back after.
class CurrentTool
{
public:
    explicit CurrentTool(D3Draw& tool) : m_previous(D3Draw::GetCurrent()) { tool.MakeCurrent(); }
    ~CurrentTool()
    {
        if (m_previous)
            m_previous->MakeCurrent();
        else
            D3Draw::MakeNoCurrent();
    }
    CurrentTool(const CurrentTool&) = delete;
    CurrentTool& operator=(const CurrentTool&) = delete;

private:
    D3Draw* m_previous;
};

ObjHit ToObjHit(D3DrawHit& hit)
{
    ObjHit result;
    result.obj = hit.object.get();
    result.component = QueryInterface<IfComponent>(hit.component);
    result.x = hit.x;
    result.y = hit.y;
    result.depth = hit.depth;
    result.nearDepth = hit.nearDepth;
    result.farDepth = hit.farDepth;
    result.kind = hit.kind;
    result.holder = std::move(hit.object);
    return result;
}

// 1 at the centre of a w x h block, 0.5 at its corners; shared by all windows, made again when
// the block size changes.
const std::vector<float>& WeightTable(int w, int h)
{
    static std::vector<float> table;
    static int width = -1;
    static int height = -1;
    if (w != width || h != height) {
        width = w;
        height = h;
        table.assign(std::size_t(w) * std::size_t(h), 1.0f);
        const double cx = w / 2;
        const double cy = h / 2;
        const double corner = std::hypot(cx, cy);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                table[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                    corner > 0.0 ? float(1.0 - 0.5 * std::hypot(x - cx, y - cy) / corner) : 1.0f;
    }
    return table;
}

// The depth of a block of model pixels; false when it holds none (0 and from 0.99 on are not).
bool BlockDepth(const std::vector<float>& depths, int w, int h, double& depth)
{
    if (depths.empty())
        return false;
    const std::vector<float>& weights = WeightTable(w, h);
    const float dmin = *std::min_element(depths.begin(), depths.end());
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < depths.size(); ++i) {
        const float v = depths[i];
        if (!(v > 0.0f && v < 0.99f))
            continue;
        ++count;
        sum += (v - dmin) * 0.5 * weights[i];
    }
    if (count == 0)
        return false;
    depth = dmin + sum / double(count);
    return true;
}

} // namespace

void D3Window::GetHits(RayPickerParams& params, std::vector<ObjHit>& hits)
{
    hits.clear();
    if (m_manualShift || !VX_ASSERT(m_editor))
        return;
    const float aperture = float(std::round(GetSnapCursorSize() * 0.66));
    const int x = int(params.x);
    const int y = int(params.y);
    std::vector<D3DrawHit> found;
    for (int attempt = 0; attempt < 3; ++attempt) {
        PrepareTool();
        CurrentTool current(*m_tool);
        if (!m_tool->BeginSelection(x, m_height - y, params.image, aperture))
            continue;
        params.x = x;
        params.y = m_height - y;
        m_editor->EditorSelection(*m_tool, &params);
        if (m_tool->EndSelection(found) != -1)
            break;
    }
    hits.reserve(found.size());
    for (D3DrawHit& hit : found)
        hits.push_back(ToObjHit(hit));
}

std::vector<CompTrObject<IfSomething>> D3Window::GetHits(const MbRect& rect)
{
    std::vector<CompTrObject<IfSomething>> result;
    if (m_manualShift || rect.IsEmpty() || rect.right - rect.left == 0.0 ||
        rect.top - rect.bottom == 0.0 || !m_editor)
        return result;
    PrepareTool();
    CurrentTool current(*m_tool);
    // The rectangle is in window pixels (y down).
    if (!m_tool->BeginBoxSelection(rect.left, m_height - rect.bottom, rect.right,
                                   m_height - rect.top))
        return result;
    m_editor->EditorSelection(*m_tool, nullptr);
    std::vector<D3DrawHit> found;
    m_tool->EndBoxSelection(found);
    for (const D3DrawHit& hit : found)
        result.emplace_back(hit.object.get(), QueryInterface<IfComponent>(hit.component),
                            EditComponent());
    return result;
}

bool D3Window::FindNearestPointInModelToMouseAxis(const MbCartPoint& point, MbCartPoint3D& result)
{
    const double scaled = std::round(SyVariables::GetVars().depthSearchUnit * 40.0);
    if (!VX_ASSERT_AS(scaled > double(std::numeric_limits<std::int32_t>::min()) &&
                          scaled < double(std::numeric_limits<std::int32_t>::max()),
                      "(x > SYS_MIN_LONG && x < SYS_MAX_LONG)"))
        return false;
    const int b = std::max(int(scaled), 1);
    PrepareTool();
    const ViewportWithDepth viewport(*m_tool);
    const int cx = int(point.x);
    const int cy = m_height - int(point.y);
    const int steps[9][2] = {{0, 0},  {-1, 1}, {0, 1},   {1, 1}, {1, 0},
                             {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};
    std::vector<float> depths;
    double depth = 0.0;
    for (const auto& step : steps) {
        const int bx = cx + step[0] * 2 * b;
        const int by = cy + step[1] * 2 * b;
        if (viewport.Read(bx - b, by - b, 2 * b, 2 * b, true, depths) &&
            BlockDepth(depths, 2 * b, 2 * b, depth)) {
            result = ViewportProjector(m_tool->GetDrawData()).Unproject(bx, by, depth);
            return true;
        }
    }
    if (viewport.Read(0, 0, m_width, m_height, true, depths) &&
        BlockDepth(depths, m_width, m_height, depth)) {
        result = ViewportProjector(m_tool->GetDrawData())
                     .Unproject(m_width / 2, m_height / 2, depth);
        return true;
    }
    if (!VX_ASSERT_AS(m_editor, "(m_d3Editor != __null)"))
        return false;
    CurrentTool current(*m_tool);
    const float aperture = float(std::round(GetSnapCursorSize() * 0.66));
    if (!m_tool->BeginSelection(cx, cy, nullptr, aperture))
        return false;
    m_editor->EditorSelection(*m_tool, nullptr);
    const bool found = m_tool->NearestPointToRay(result);
    std::vector<D3DrawHit> ignored;
    m_tool->EndSelection(ignored);
    return found;
}
