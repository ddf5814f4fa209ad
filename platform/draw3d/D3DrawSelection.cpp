// The tool's passes that find objects: ray and box selection, and the depths of the model pass.
#include "draw3d/D3Draw.h"
#include "draw3d/ViewportProjector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Whether the ray passes within `margin` of the box.
bool RayNearBox(const MbCube& box, const MbCartPoint3D& origin, const MbVector3D& dir,
                double margin)
{
    if (box.IsEmpty())
        return false;
    const double o[3] = {origin.x, origin.y, origin.z};
    const double d[3] = {dir.x, dir.y, dir.z};
    const double lo[3] = {box.GetMin().x - margin, box.GetMin().y - margin,
                          box.GetMin().z - margin};
    const double hi[3] = {box.GetMax().x + margin, box.GetMax().y + margin,
                          box.GetMax().z + margin};
    double t0 = -std::numeric_limits<double>::infinity();
    double t1 = std::numeric_limits<double>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(d[axis]) < 1e-12) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis])
                return false;
            continue;
        }
        double a = (lo[axis] - o[axis]) / d[axis];
        double b = (hi[axis] - o[axis]) / d[axis];
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    return t0 <= t1;
}

// The ray in the body's own coordinates; false for a matrix without inverse.
bool LocalRay(const MbMatrix3D& matrix, const MbCartPoint3D& origin, const MbVector3D& dir,
              MbCartPoint3D& localOrigin, MbVector3D& localDir)
{
    MbMatrix3D into;
    if (!matrix.Div(into))
        return false;
    localOrigin = into.Apply(origin);
    localDir = into.Apply(dir);
    return localDir.Normalize();
}

// Where the ray meets the triangle (its parameter along the ray); none when it misses or runs
// along the triangle's plane.
std::optional<double> RayTriangle(const MbCartPoint3D& origin, const MbVector3D& dir,
                                  const MbCartPoint3D& a, const MbCartPoint3D& b,
                                  const MbCartPoint3D& c)
{
    const MbVector3D ab = b - a;
    const MbVector3D ac = c - a;
    const MbVector3D p = dir.Cross(ac);
    const double det = ab.Dot(p);
    if (std::abs(det) < 1e-12)
        return std::nullopt;
    const MbVector3D s = origin - a;
    const double u = s.Dot(p) / det;
    if (u < 0.0 || u > 1.0)
        return std::nullopt;
    const MbVector3D q = s.Cross(ab);
    const double v = dir.Dot(q) / det;
    if (v < 0.0 || u + v > 1.0)
        return std::nullopt;
    return ac.Dot(q) / det;
}

// The ray's parameter where it passes nearest the segment (the ray's direction of length 1),
// when it passes within `tolerance` of it.
std::optional<double> RaySegment(const MbCartPoint3D& origin, const MbVector3D& dir,
                                 const MbCartPoint3D& a, const MbCartPoint3D& b, double tolerance)
{
    const MbVector3D u = b - a;
    const MbVector3D w = origin - a;
    const double uu = u.Dot(u);
    const double ud = u.Dot(dir);
    const double uw = u.Dot(w);
    const double dw = dir.Dot(w);
    const double denominator = uu - ud * ud;
    // A point, or a segment along the ray: its start decides.
    double s = uu < 1e-24 || denominator < 1e-12 ? 0.0 : (uw - dw * ud) / denominator;
    s = std::clamp(s, 0.0, 1.0);
    const double t = std::max(0.0, s * ud - dw);
    const MbVector3D apart = w + t * dir - s * u;
    if (apart.Length() > tolerance)
        return std::nullopt;
    return t;
}

} // namespace

void D3Draw::NextGeneration()
{
    ++m_generation;
    for (auto it = m_boxCache.begin(); it != m_boxCache.end();)
        it = m_generation - it->second.lastUse > 2 ? m_boxCache.erase(it) : std::next(it);
}

const MbCube& D3Draw::CachedBoxOf(const SPtr<const MbSolid>& body)
{
    CachedBox& cached = m_boxCache[body.get()];
    if (cached.body != body) {
        cached.body = body;
        cached.box.SetEmpty();
        body->AddGabaritTo(cached.box);
    }
    cached.lastUse = m_generation;
    return cached.box;
}

D3Draw::Placed D3Draw::Place(const SPtr<const MbSolid>& body)
{
    Placed placed{body, m_data.GetModelMatrix(), CachedBoxOf(body)};
    placed.box.Transform(placed.matrix);
    return placed;
}

bool D3Draw::BeginSelection(double x, double y, HitDepthImage* image, float aperture)
{
    if (m_pass != Pass::none)
        return false;
    NextGeneration();
    m_pass = Pass::ray;
    m_pickX = x;
    m_pickY = y;
    m_image = image;
    m_aperture = std::isfinite(aperture) && aperture > 0.0f ? aperture : 0.0f;
    m_selectionBodies.clear();
    m_hits.clear();
    Record("BeginSelection");
    return true;
}

void D3Draw::SelectBody(const SPtr<const MbSolid>& body, const SelectionItemOf& objectOf)
{
    if (m_pass != Pass::ray || !body || !objectOf)
        return;
    Record("SelectBody", body.get());
    const Placed placed = Place(body);
    m_selectionBodies.push_back(placed);

    const ViewportProjector projector(m_data);
    MbCartPoint3D origin;
    MbVector3D dir;
    projector.Ray(m_pickX, m_pickY, origin, dir);
    const double aperture = m_aperture / m_data.GetView().GetScale();
    if (!RayNearBox(placed.box, origin, dir, aperture))
        return;
    MbCartPoint3D localOrigin;
    MbVector3D localDir;
    if (!LocalRay(placed.matrix, origin, dir, localOrigin, localDir))
        return;
    std::vector<MbLineHit> found;
    if (LineHits(*body, localOrigin, localDir, aperture, found) != rt_Success)
        return;
    const double length = projector.DepthLength();
    for (const MbLineHit& item : found) {
        SelectionItem selected = objectOf(*item.item, item.kind);
        if (!selected.object)
            continue;
        D3DrawHit hit;
        hit.object = selected.object;
        hit.component = GetCurrentComponent();
        hit.x = float(m_pickX);
        hit.y = float(m_pickY);
        hit.depth = float(item.nearT / length);
        hit.nearDepth = float(item.nearT / length);
        hit.farDepth = float(item.farT / length);
        hit.kind = selected.kind;
        m_hits.push_back(std::move(hit));
    }
}

bool D3Draw::NearestPointToRay(MbCartPoint3D& point) const
{
    if (m_pass != Pass::ray)
        return false;
    const ViewportProjector projector(m_data);
    MbCartPoint3D origin;
    MbVector3D dir;
    projector.Ray(m_pickX, m_pickY, origin, dir);
    bool found = false;
    double best = 0.0;
    for (const Placed& placed : m_selectionBodies) {
        MbCartPoint3D localOrigin;
        MbVector3D localDir;
        MbCartPoint3D local;
        double t = 0.0;
        if (!LocalRay(placed.matrix, origin, dir, localOrigin, localDir) ||
            !LineNearestPoint(*placed.body, localOrigin, localDir, local, t))
            continue;
        const MbCartPoint3D model = placed.matrix.Apply(local);
        const MbVector3D off = model - origin;
        const MbVector3D along = dir * (off.x * dir.x + off.y * dir.y + off.z * dir.z);
        const double distance = (off - along).Length();
        if (!found || distance < best) {
            found = true;
            best = distance;
            point = model;
        }
    }
    return found;
}

void D3Draw::SelectCurve(const SPtr<IfSomething>& object, const MbCurve3D& curve, std::uint8_t kind)
{
    if (m_pass != Pass::ray || !object)
        return;
    Record("SelectCurve", object.get());
    MbCartPoint3D localOrigin;
    MbVector3D localDir;
    MbLineHit met;
    if (!LocalPickRay(localOrigin, localDir) ||
        !LineCurveHit(curve, localOrigin, localDir, m_aperture / m_data.GetView().GetScale(), met))
        return;
    AddRayHit(object, kind, met.nearT, met.farT);
}

bool D3Draw::LocalPickRay(MbCartPoint3D& localOrigin, MbVector3D& localDir) const
{
    const ViewportProjector projector(m_data);
    MbCartPoint3D origin;
    MbVector3D dir;
    projector.Ray(m_pickX, m_pickY, origin, dir);
    return LocalRay(m_data.GetModelMatrix(), origin, dir, localOrigin, localDir);
}

void D3Draw::AddRayHit(const SPtr<IfSomething>& object, std::uint8_t kind, double nearT,
                       double farT)
{
    const double length = ViewportProjector(m_data).DepthLength();
    D3DrawHit hit;
    hit.object = object;
    hit.component = GetCurrentComponent();
    hit.x = float(m_pickX);
    hit.y = float(m_pickY);
    hit.depth = hit.nearDepth = float(nearT / length);
    hit.farDepth = float(farT / length);
    hit.kind = kind;
    m_hits.push_back(std::move(hit));
}

float D3Draw::FaceDepth(const std::vector<Placed>& bodies, double x, double y) const
{
    const ViewportProjector projector(m_data);
    MbCartPoint3D origin;
    MbVector3D dir;
    projector.Ray(x, y, origin, dir);
    double nearest = projector.DepthLength();
    std::vector<MbLineHit> faces;
    for (const Placed& placed : bodies) {
        if (!RayNearBox(placed.box, origin, dir, 0.0))
            continue;
        MbCartPoint3D localOrigin;
        MbVector3D localDir;
        if (!LocalRay(placed.matrix, origin, dir, localOrigin, localDir))
            continue;
        if (LineFaceHits(*placed.body, localOrigin, localDir, faces) != rt_Success)
            continue;
        for (const MbLineHit& face : faces)
            if (face.nearT >= 0.0)
                nearest = std::min(nearest, face.nearT);
    }
    return float(nearest / projector.DepthLength());
}

int D3Draw::EndSelection(std::vector<D3DrawHit>& hits)
{
    hits.clear();
    if (m_pass != Pass::ray)
        return -1;
    m_pass = Pass::none;
    Record("EndSelection");
    if (m_failPasses > 0) {
        --m_failPasses;
        m_hits.clear();
        return -1;
    }
    if (m_image) {
        const int half = int(m_aperture);
        const int left = int(std::floor(m_pickX)) - half;
        const int bottom = int(std::floor(m_pickY)) - half;
        m_image->originX = left;
        m_image->originY = bottom;
        m_image->width = m_image->height = std::uint32_t(2 * half + 1);
        m_image->depths = ReadDepths(m_selectionBodies, left, bottom, 2 * half + 1, 2 * half + 1);
        m_image = nullptr;
    }
    m_selectionBodies.clear();
    hits.swap(m_hits);
    return 0;
}

std::vector<float> D3Draw::ReadDepths(const std::vector<Placed>& bodies, int x, int y, int width,
                                      int height) const
{
    std::vector<float> depths;
    if (width <= 0 || height <= 0)
        return depths;
    depths.reserve(std::size_t(width) * std::size_t(height));
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            depths.push_back(FaceDepth(bodies, x + column, y + row));
    return depths;
}

std::vector<float> D3Draw::ReadModelDepths(int x, int y, int width, int height) const
{
    return ReadDepths(m_modelPass, x, y, width, height);
}

bool D3Draw::BeginBoxSelection(double x0, double y0, double x1, double y1)
{
    if (m_pass != Pass::none)
        return false;
    NextGeneration();
    m_pass = Pass::box;
    m_rect[0] = std::min(x0, x1);
    m_rect[1] = std::min(y0, y1);
    m_rect[2] = std::max(x0, x1);
    m_rect[3] = std::max(y0, y1);
    m_hits.clear();
    Record("BeginBoxSelection");
    return true;
}

void D3Draw::SelectObjectBox(const SPtr<IfSomething>& object, const MbCube& box)
{
    if (m_pass != Pass::box || !object || box.IsEmpty())
        return;
    Record("SelectObjectBox", object.get());
    const ViewportProjector projector(m_data);
    for (std::size_t i = 0; i < 8; ++i) {
        double x = 0.0;
        double y = 0.0;
        double depth = 0.0;
        projector.Project(m_data.GetModelMatrix().Apply(box.GetVertex(i)), x, y, depth);
        if (x < m_rect[0] || x > m_rect[2] || y < m_rect[1] || y > m_rect[3])
            return;
    }
    D3DrawHit hit;
    hit.object = object;
    hit.component = GetCurrentComponent();
    m_hits.push_back(std::move(hit));
}

void D3Draw::SelectBodyBox(const SPtr<IfSomething>& object, const SPtr<const MbSolid>& body)
{
    if (m_pass != Pass::box || !body)
        return;
    SelectObjectBox(object, CachedBoxOf(body));
}

int D3Draw::EndBoxSelection(std::vector<D3DrawHit>& hits)
{
    hits.clear();
    if (m_pass != Pass::box)
        return -1;
    m_pass = Pass::none;
    Record("EndBoxSelection");
    if (m_failPasses > 0) {
        --m_failPasses;
        m_hits.clear();
        return -1;
    }
    hits.swap(m_hits);
    return 0;
}

void D3Draw::SelectMesh(const SPtr<IfSomething>& object, const MbMesh& mesh, std::uint8_t kind)
{
    if (m_pass != Pass::ray || !object || mesh.IsEmpty())
        return;
    Record("SelectMesh", object.get());
    MbCartPoint3D localOrigin;
    MbVector3D localDir;
    if (!LocalPickRay(localOrigin, localDir))
        return;
    std::optional<double> nearest;
    const std::vector<MbCartPoint3D>& points = mesh.GetPoints();
    for (const MbMesh::Triangle& triangle : mesh.GetTriangles())
        if (const std::optional<double> t = RayTriangle(localOrigin, localDir, points[triangle[0]],
                                                        points[triangle[1]], points[triangle[2]]);
            t && *t >= 0.0 && (!nearest || *t < *nearest))
            nearest = t;
    if (nearest)
        AddRayHit(object, kind, *nearest, *nearest);
}

void D3Draw::SelectPolyline(const SPtr<IfSomething>& object,
                            const std::vector<MbCartPoint3D>& points, std::uint8_t kind)
{
    if (m_pass != Pass::ray || !object || points.size() < 2)
        return;
    Record("SelectPolyline", object.get());
    MbCartPoint3D localOrigin;
    MbVector3D localDir;
    if (!LocalPickRay(localOrigin, localDir))
        return;
    const double tolerance = m_aperture / m_data.GetView().GetScale();
    std::optional<double> nearest;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (const std::optional<double> t =
                RaySegment(localOrigin, localDir, points[i - 1], points[i], tolerance);
            t && (!nearest || *t < *nearest))
            nearest = t;
    if (nearest)
        AddRayHit(object, kind, *nearest, *nearest);
}
