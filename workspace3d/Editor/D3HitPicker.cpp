#include "workspace3d/Editor/D3HitPicker.h"

#include "geomix/Math.h"
#include "partmodel3d/IfPainter3D.h"
#include "partmodel3d/PickKind.h"
#include "workspace3d/Windows/D3Window.h"

#include <algorithm>
#include <cmath>

namespace {

bool HasNoPoint(const ObjHit& hit)
{
    return std::abs(hit.x) < Math::lengthEpsilon && std::abs(hit.y) < Math::lengthEpsilon;
}

// Whether the hit's point lies behind what the image shows at its pixel.
bool IsHiddenPoint(const ObjHit& hit, const HitDepthImage& image)
{
    if (HasNoPoint(hit))
        return false;
    const std::int64_t column = std::int64_t(hit.x - float(image.originX));
    const std::int64_t row = std::int64_t(hit.y - float(image.originY));
    if (column < 1 || column + 1 >= std::int64_t(image.width) || row < 1 ||
        row + 1 >= std::int64_t(image.height))
        return false;
    const float front = std::max({image.At(column, row), image.At(column + 1, row),
                                  image.At(column, row + 1), image.At(column + 1, row + 1)});
    return !(double(hit.depth) <= double(front) + 0.001);
}

std::uint8_t PainterKind(const ObjHit& hit)
{
    const IfPainter3D* painter = QueryInterface<IfPainter3D>(hit.obj);
    return painter ? model::GetPickKind(*painter) : 0;
}

} // namespace

std::unique_ptr<IObjPicker> NewD3ObjPicker()
{
    return std::make_unique<D3HitPicker>();
}

bool D3HitPicker::GetHit(unsigned index, CompTrObject<IfSomething>& object)
{
    if (index >= m_hits.size()) {
        object.Clear();
        return false;
    }
    object = m_hits[index];
    return true;
}

unsigned D3HitPicker::CollectHits(D3Window& window, const Point_<int>& point,
                                  const IObjFindFilter* filter, IfComponent* editComponent)
{
    RayPickerParams params;
    params.x = point.x;
    params.y = point.y;
    params.image = &m_image;
    if (filter)
        params.pick = filter->GetHitPickParams();
    window.GetHits(params, m_hits);
    for (ObjHit& hit : m_hits) {
        hit.editComponent = editComponent;
        const IfPainter3D* painter = QueryInterface<IfPainter3D>(hit.obj);
        if (painter && IsVisibleWrapper(hit)) {
            hit.kind = model::GetPickKind(*painter);
            if (hit.kind == 23)
                hit.nearDepth = hit.farDepth = 0.0f;
        }
    }
    return unsigned(m_hits.size());
}

void D3HitPicker::RemoveRejected(const IObjFindFilter* filter)
{
    std::erase_if(m_hits, [filter](const ObjHit& hit) {
        if (!IsVisibleWrapper(hit))
            return true;
        if (!filter)
            return false;
        std::vector<CompTrObject<IfSomething>> one{hit};
        AdditionalFilter(one, *filter, {});
        return one.empty();
    });
}

void D3HitPicker::FilterHits(const IObjFindFilter* filter, IObjPicker* copyTarget)
{
    RemoveRejected(filter);
    if (copyTarget)
        copyTarget->SetHits(m_hits);
}

bool D3HitPicker::ChooseHit(bool wireframeOrder, IObjPicker* copyTarget,
                            const IObjFindFilter* filter, CompTrObject<IfSomething>& out)
{
    if (m_hits.empty()) {
        out.Clear();
        return false;
    }
    SortHitObjects(m_hits, wireframeOrder);
    FilterHits(filter, copyTarget);
    if (m_hits.empty()) {
        out.Clear();
        return false;
    }
    if (!wireframeOrder) {
        for (const ObjHit& hit : m_hits) {
            if (hit.kind == 0)
                continue;
            if ((hit.kind == 17 || hit.kind == 19) && IsHiddenPoint(hit, m_image))
                continue;
            out = hit;
            return true;
        }
    }
    for (const ObjHit& hit : m_hits) {
        if (PainterKind(hit) != 0) {
            out = hit;
            return true;
        }
    }
    out.Clear();
    return false;
}
