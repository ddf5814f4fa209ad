// Ranking of pick candidates and the owner candidates appended after them.
#include "workspace3d/Editor/D3HitPicker.h"

#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfPainter3D.h"
#include "partmodel3d/IfPrimitive.h"
#include "partmodel3d/WrapperUtil.h"

#include <algorithm>

namespace {

int Group(std::uint8_t kind)
{
    return kind >= 27 ? 27 : kind >= 25 ? 25 : 1;
}

// Stable insertion by the comparator: defined whatever the comparator's order, which is no
// strict weak order.
template <class Less> void InsertionSort(std::vector<ObjHit>& hits, Less less)
{
    for (std::size_t i = 1; i < hits.size(); ++i) {
        ObjHit moving = std::move(hits[i]);
        std::size_t j = i;
        for (; j > 0 && less(moving, hits[j - 1]); --j)
            hits[j] = std::move(hits[j - 1]);
        hits[j] = std::move(moving);
    }
}

CompTrObject<IfSomething> WithObject(const ObjHit& hit, IfSomething* object)
{
    CompTrObject<IfSomething> entry = hit;
    entry.obj = object;
    return entry;
}

void AddOnce(std::vector<ObjHit>& list, ObjHit entry)
{
    const bool known = std::any_of(list.begin(), list.end(), [&entry](const ObjHit& other) {
        return other.obj == entry.obj && other.component == entry.component;
    });
    if (known)
        return;
    entry.x = entry.y = entry.depth = entry.farDepth = 0.0f;
    entry.nearDepth = -1.0f;
    entry.kind = 0;
    list.push_back(std::move(entry));
}

} // namespace

bool CompareHits(const ObjHit& a, const ObjHit& b)
{
    const int groupA = Group(a.kind);
    const int groupB = Group(b.kind);
    if (groupA != groupB)
        return groupA > groupB;
    // Comparisons of NaN are false, as the operators give them.
    if (a.kind == b.kind)
        return a.nearDepth < b.nearDepth;
    if (a.kind < b.kind)
        return a.farDepth < b.nearDepth;
    return a.nearDepth <= b.farDepth;
}

bool CompareHitsKind14Last(const ObjHit& a, const ObjHit& b)
{
    if (a.kind != b.kind && b.kind == 14)
        return true;
    if (a.kind != b.kind && a.kind == 14)
        return false;
    return CompareHits(a, b);
}

void SortHitObjects(std::vector<ObjHit>& hits, bool wireframeOrder)
{
    std::reverse(hits.begin(), hits.end());
    if (wireframeOrder)
        InsertionSort(hits, CompareHitsKind14Last);
    else
        InsertionSort(hits, CompareHits);

    std::vector<ObjHit> features;
    std::vector<ObjHit> bodies;
    std::vector<ObjHit> components;
    for (const ObjHit& hit : hits) {
        const IfPrimitive* primitive = QueryInterface<IfPrimitive>(hit.obj);
        if (primitive && primitive->GetBodyIndex() == -1) {
            if (IfSomething* owner = primitive->GetOwnerSomething(0)) {
                ObjHit entry(WithObject(hit, owner));
                entry.holder = SPtr<IfSomething>(owner);
                AddOnce(features, std::move(entry));
            }
        } else if (primitive) {
            CompTrObject<IfSomething> thread = hit;
            if (WrapperUtil::GetShellThreadByWrapper(thread, 2)) {
                ObjHit entry(thread);
                entry.holder = SPtr<IfSomething>(thread.obj);
                AddOnce(bodies, std::move(entry));
            }
        }
        if (hit.component && QueryInterface<IfAssmComponent>(hit.component) &&
            !(hit.editComponent && hit.component->IsSame(*hit.editComponent))) {
            ObjHit entry(WithObject(hit, hit.component));
            entry.component = hit.component->GetOwnerComponent();
            AddOnce(components, std::move(entry));
        }
    }
    for (std::vector<ObjHit>* list : {&features, &bodies, &components})
        for (ObjHit& entry : *list)
            hits.push_back(std::move(entry));
}

void AdditionalFilter(std::vector<CompTrObject<IfSomething>>& objects,
                      const IObjFindFilter& filter, const IObjFindFilter::SelectionFlags& flags)
{
    filter.GroupObjFilter(objects, flags);
    const HitPickParams params = filter.GetHitPickParams();
    const bool keep145 = (params.bodies & 0x8u) != 0;
    std::erase_if(objects, [keep145](const CompTrObject<IfSomething>& object) {
        const IfPainter3D* painter = QueryInterface<IfPainter3D>(object.obj);
        if (!painter)
            return false;
        const int type = int(painter->GetObjClass());
        return type == 146 || type == 147 || (type == 145 && !keep145);
    });
}
