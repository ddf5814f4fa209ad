#pragma once
// The standard picker: asks the window for every object along the ray through the point, ranks
// them (SortHitObjects), drops what is invisible or filtered out and chooses one: in hidden-line
// and shaded modes the first candidate not hidden behind what is drawn at its pixel (the depth
// image of the last query), else the first of a pick kind.
#include "draw3d/HitDepthImage.h"
#include "partmodel3d/IObjFindFilter.h"
#include "workspace3d/Editor/D3ObjPicker.h"

class D3HitPicker : public D3ObjPicker
{
public:
    bool GetHit(unsigned index, CompTrObject<IfSomething>& object) override;
    unsigned GetHitCount() const override { return unsigned(m_hits.size()); }
    void ClearHits() override { m_hits.clear(); }
    void SetHits(const std::vector<ObjHit>& hits) override { m_hits = hits; }

    unsigned CollectHits(D3Window& window, const Point_<int>& point, const IObjFindFilter* filter,
                         IfComponent* editComponent) override;
    bool ChooseHit(bool wireframeOrder, IObjPicker* copyTarget, const IObjFindFilter* filter,
                   CompTrObject<IfSomething>& out) override;
    void FilterHits(const IObjFindFilter* filter, IObjPicker* copyTarget) override;

    const std::vector<ObjHit>& Hits() const { return m_hits; }
    HitDepthImage& DepthImage() { return m_image; }

private:
    void RemoveRejected(const IObjFindFilter* filter);

    std::vector<ObjHit> m_hits;
    HitDepthImage m_image;
};

// Ranks the hits (a reversed list sorted by kind group and depth, kind 14 last in wireframe
// order) and appends the owner candidates: the features of primitives that lie on no body, the
// bodies of those that do, the assembly components; each once, with kind 0 and near depth -1.
void SortHitObjects(std::vector<ObjHit>& hits, bool wireframeOrder);

// True when a ranks before b. Not a strict weak order (three hits of two kinds can rank in a
// cycle), so lists are ranked by insertion, never by std::sort.
bool CompareHits(const ObjHit& a, const ObjHit& b);
bool CompareHitsKind14Last(const ObjHit& a, const ObjHit& b);

// The filter's own removal, then objects of painter types 146 and 147, and 145 unless the
// filter's pick parameters keep it (flag 0x8 of the second word).
void AdditionalFilter(std::vector<CompTrObject<IfSomething>>& objects,
                      const IObjFindFilter& filter,
                      const IObjFindFilter::SelectionFlags& flags);
