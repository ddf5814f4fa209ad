#include "workspace3d/Editor/OutlineObjPicker.h"

#include "diagkit/Assert.h"
#include "geomix/Math.h"
#include "partmodel3d/IfPartFace.h"
#include "partmodel3d/IfRefObject.h"
#include "partmodel3d/ObjectKinds.h"
#include "partmodel3d/OutlineEdges.h"
#include "workspace3d/Editor/IfD3DrawManager.h"

#include <algorithm>

namespace {

CompTrObject<IfPainter3D> AsPainter(const CompWrObject<IfSomething>& object)
{
    const CompTrObject<IfSomething> handle = object.ToCompTr();
    CompTrObject<IfPainter3D> painter(QueryInterface<IfPainter3D>(handle.obj), handle.component,
                                      handle.editComponent);
    static_cast<CompTrObjectInfo&>(painter) = handle;
    return painter;
}

bool SameFace(const CompTrObject<IfSomething>& a, const CompWrObject<IfSomething>& b)
{
    return a == b.ToCompTr();
}

} // namespace

void CacheFilter::GroupObjFilter(std::vector<CompTrObject<IfSomething>>& objects,
                                 SelectionFlags flags) const
{
    for (const CompTrObject<IfSomething>& object : objects)
        if (QueryInterface<IfPartFace>(object.obj))
            m_faces.push_back(object);
    if (m_next)
        m_next->GroupObjFilter(objects, flags);
}

OutlineObjPicker::OutlineObjPicker(IObjPicker* inner, const MbPlacement3D& sketch,
                                   IfD3DrawManager* drawManager)
    : m_inner(inner), m_sketch(sketch), m_drawManager(drawManager)
{
    VX_ASSERT_AS(drawManager, "(!!m_drawMng)");
}

OutlineObjPicker::~OutlineObjPicker()
{
    if (IfD3DrawManager* draw = QueryInterface<IfD3DrawManager>(m_drawManager.get()))
        for (const CompWrObject<IfSomething>& outline : m_outlines)
            draw->DetachChooseTmpObj(AsPainter(outline));
}

bool OutlineObjPicker::MakeOutlines(const CacheFilter& cache)
{
    bool made = false;
    for (const CompTrObject<IfSomething>& face : cache.Faces()) {
        IfD3DrawManager* draw = QueryInterface<IfD3DrawManager>(m_drawManager.get());
        if (!draw)
            break;
        const IfPartFace* kernel = QueryInterface<IfPartFace>(face.obj);
        if (!kernel || !kernel->GetFace() || !face.component)
            continue;
        if (std::any_of(m_processed.begin(), m_processed.end(),
                        [&face](const auto& done) { return SameFace(face, done); }))
            continue;
        m_processed.emplace_back(face);
        // The sketch plane lies in the edit component; its normal is taken as it is for the
        // face's body.
        for (SPtr<IfSomething>& edge :
             model::CreateOutlineEdges(face, m_sketch.GetAxisZ(), Math::DefaultMathVersion())) {
            CompTrObject<IfSomething> handle(edge.get(), face.component, face.editComponent);
            static_cast<CompTrObjectInfo&>(handle) = face;
            m_outlines.emplace_back(handle);
            draw->AddChooseTmpObj(AsPainter(m_outlines.back()));
            made = true;
        }
    }
    return made;
}

CompTrObject<IfSomething>& OutlineObjPicker::FindNearestObject(D3Window& window,
                                                               const Point_<int>& point,
                                                               PickerInput input,
                                                               IObjPicker* copyTarget,
                                                               const IObjFindFilter* filter,
                                                               IfComponent* editComponent)
{
    CacheFilter cache(filter);
    CompTrObject<IfSomething>* result =
        &m_inner->FindNearestObject(window, point, input, copyTarget, &cache, editComponent);
    if (MakeOutlines(cache))
        result = &m_inner->FindNearestObject(window, point, input, copyTarget, &cache,
                                             editComponent);
    if (QueryInterface<IfPartFace>(result->obj) && m_inner->GetHitCount() > 1) {
        CompTrObject<IfSomething> second;
        const IfRefObject* named = nullptr;
        if (m_inner->GetHit(1, second) && (named = QueryInterface<IfRefObject>(second.obj)) &&
            named->GetObjType() == otype::OutlineEdge && second.component == result->component &&
            IsFaceOwnerOfOutlineEdge(result->obj, second.obj))
            *result = second;
    }
    return *result;
}

chain::ObjectCutter* OutlineObjPicker::GetCutter(IfComponent* top, IfComponent* editComponent,
                                                 int pieceMode)
{
    auto* holder = dynamic_cast<IObjectCutterHolder*>(m_inner);
    if (!top || !editComponent || !holder)
        return nullptr;
    return holder->GetCutter(top, editComponent, pieceMode);
}
