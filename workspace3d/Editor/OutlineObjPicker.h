#pragma once
// The picker sketch mode puts in place of the editor's: it lets the outline (silhouette) edges of
// the faces under the cursor, seen along the sketch plane's normal, be picked like edges. Each
// face gets its outlines once per picker; they are shown as choose-temporaries of the editor's
// draw manager until the picker goes. It wraps the editor's picker without owning it (the
// picker lock keeps that one). UI thread only.
#include <memory>
#include <vector>

#include "basekit/SPtr.h"
#include "geomix/MbPlacement3D.h"
#include "partmodel3d/IObjFindFilter.h"
#include "workspace3d/Editor/ObjPickerWrapper.h"

class IfD3DrawManager;

// Records every face a pick saw, removing nothing, then hands the list to the next filter.
class CacheFilter final : public IObjFindFilter
{
public:
    explicit CacheFilter(const IObjFindFilter* next) : m_next(next) {}

    void GroupObjFilter(std::vector<CompTrObject<IfSomething>>& objects,
                        SelectionFlags flags) const override;
    HitPickParams GetHitPickParams() const override { return HitPickParams(); }
    const std::vector<CompTrObject<IfSomething>>& Faces() const { return m_faces; }

private:
    const IObjFindFilter* m_next;
    mutable std::vector<CompTrObject<IfSomething>> m_faces;
};

class OutlineObjPicker final : public ObjPickerWrapper, public IObjectCutterHolder
{
public:
    // Without a draw manager the assertion "(!!m_drawMng)"; the picker then makes no outlines.
    OutlineObjPicker(IObjPicker* inner, const MbPlacement3D& sketch, IfD3DrawManager* drawManager);
    // Takes the outline edges back from the draw manager.
    ~OutlineObjPicker() override;

    CompTrObject<IfSomething>& FindNearestObject(D3Window& window, const Point_<int>& point,
                                                 PickerInput input, IObjPicker* copyTarget,
                                                 const IObjFindFilter* filter,
                                                 IfComponent* editComponent) override;
    chain::ObjectCutter* GetCutter(IfComponent* top, IfComponent* editComponent,
                                   int pieceMode) override;

    // The outline edges made so far.
    std::size_t GetOutlineCount() const { return m_outlines.size(); }

private:
    IObjPicker& Wrapped() const override { return *m_inner; }
    // Outlines for the faces not treated yet; whether any was made.
    bool MakeOutlines(const CacheFilter& cache);

    IObjPicker* m_inner;
    MbPlacement3D m_sketch;
    std::vector<CompWrObject<IfSomething>> m_outlines;
    std::vector<CompWrObject<IfSomething>> m_processed;
    SPtr<IfSomething> m_drawManager;
};
