// The queries of a selection that decide which commands it enables.

#include "partmodel3d/FeatureOf.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/IfAnyPoint.h"
#include "partmodel3d/IfAnySurface.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/IfPainter3D.h"
#include "partmodel3d/IfPrimitive.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"
#include "workspace3d/Editor/D3PartEditGroup.h"
#include "workspace3d/Utilities/AnnotationClasses.h"

namespace {

using Member = CompTrObject<IfSomething>;

bool IsSketch(const IfSomething* object)
{
    return object && object->QueryInterfaceCast(iid::IfSketch);
}

bool IsPrimitive(const Member& member)
{
    return QueryInterface<IfPrimitive>(member.obj) != nullptr;
}

bool IsFaceOrEdge(const Member& member)
{
    return IsPrimitive(member) &&
           (QueryInterface<IfAnySurface>(member.obj) || QueryInterface<IfAnyCurve>(member.obj));
}

// Designations are drawn in a plane but are no geometry to stand on, so the one-planar-object
// query refuses them twice: a designation's view object (interface 2170) as a surface, and a
// surface whose feature is a designation by two kind questions. The model answers those by the
// class the feature paints as: a 3D dimension or designation (the classes the object filter's
// annotations switch takes), or a thread. No kind of the model is either yet.
bool IsDesignation(const IfFeature& feature)
{
    return IsAnnotationClass(GetPainterClass(&feature));
}

bool IsThread(const IfFeature& feature)
{
    return GetPainterClass(&feature) == ObjectClass(29);
}

// The member as seen in the context of the component.
void InContext(const Member& member, IfComponent* context, Member& out)
{
    out = member;
    out.editComponent = context;
}

// Whether some object of the sketch's part refers to it in its record.
bool HasDependants(const PartObject& sketch)
{
    const PartRebuildResult* part = sketch.GetPart();
    if (!part)
        return false;
    for (const SPtr<PartObject>& object : part->GetObjects())
        for (const ObjectRef* ref : object->GetRecord().References())
            if (ref->path.IsEmpty() && part->FindByName(ref->name, ref->objType) == &sketch)
                return true;
    return false;
}

} // namespace

bool D3PartEditGroup::IsExistSketch(bool) const
{
    return HowManySelectedSketches() == 1;
}

bool D3PartEditGroup::IsNoDependedOneSketch(IfSomething* object) const
{
    if (!object) {
        if (Count() != 1)
            return false;
        object = (*this)[0]->obj;
    }
    const PartObject* sketch = GetPartObject(object);
    return IsSketch(object) && sketch && !HasDependants(*sketch);
}

bool D3PartEditGroup::GetSelectedSketch(CompTrObject<IfSomething>& out, IfComponent* context) const
{
    for (std::size_t i = 0; i < Count(); ++i)
        if (IsSketch((*this)[i]->obj)) {
            InContext(*(*this)[i], context, out);
            return true;
        }
    return false;
}

std::size_t D3PartEditGroup::HowManySelectedSketches() const
{
    std::size_t sketches = 0;
    for (std::size_t i = 0; i < Count(); ++i)
        sketches += IsSketch((*this)[i]->obj) ? 1 : 0;
    return sketches;
}

bool D3PartEditGroup::GetSelectedPrimitivesSketch(CompTrObject<IfSomething>& out,
                                                  IfComponent* context) const
{
    for (std::size_t i = 0; i < Count(); ++i) {
        const IfPrimitive* primitive = QueryInterface<IfPrimitive>((*this)[i]->obj);
        IfSomething* owner = primitive ? primitive->GetOwnerSomething(0) : nullptr;
        if (IsSketch(owner)) {
            InContext(*(*this)[i], context, out);
            out.obj = owner;
            return true;
        }
    }
    return false;
}

bool D3PartEditGroup::IsExistSelectedFacesOrEdges() const
{
    for (std::size_t i = 0; i < Count(); ++i)
        if (IsFaceOrEdge(*(*this)[i]))
            return true;
    return false;
}

bool D3PartEditGroup::IsExistOneSelectedPlanarFace() const
{
    for (std::size_t i = 0; i < Count(); ++i)
        if (IsPrimitive(*(*this)[i]))
            if (const IfAnySurface* face = QueryInterface<IfAnySurface>((*this)[i]->obj))
                return face->IsPlanar();
    return false;
}

bool D3PartEditGroup::IsExistDerivedObjects() const
{
    Member read;
    for (std::size_t i = 0; i < Count(); ++i) {
        if (!GetObject(read, i, true))
            continue;
        const IfFeature* feature = QueryInterface<IfFeature>(read.obj);
        if (feature && !feature->IsPredefined())
            return true;
    }
    return false;
}

bool D3PartEditGroup::IsExistOnlyOneSelectedPlanarObject() const
{
    if (Count() != 1)
        return false;
    Member member = *(*this)[0];
    const IfAnySurface* surface = QueryInterface<IfAnySurface>(member.obj);
    if (!surface || member.obj->QueryInterfaceCast(iid::AnnotationView))
        return false;
    if (const IfFeature* feature = GetFeature(member, false))
        if (IsDesignation(*feature) || IsThread(*feature))
            return false;
    return surface->IsPlanar();
}

bool D3PartEditGroup::GetVertex(CompTrObject<IfSomething>& out, IfComponent* context) const
{
    if (Count() == 0 || !QueryInterface<IfAnyPoint>((*this)[0]->obj))
        return false;
    InContext(*(*this)[0], context, out);
    return true;
}

bool D3PartEditGroup::GetEdge(CompTrObject<IfSomething>& out, IfComponent* context,
                              bool finite) const
{
    const IfAnyCurve* curve = Count() > 0 ? QueryInterface<IfAnyCurve>((*this)[0]->obj) : nullptr;
    if (!curve || (finite && !curve->IsFinite()))
        return false;
    InContext(*(*this)[0], context, out);
    return true;
}

bool D3PartEditGroup::GetFirstSurfaceObject(CompTrObject<IfSomething>& out,
                                            IfComponent* context) const
{
    for (std::size_t i = 0; i < Count(); ++i)
        if (QueryInterface<IfAnySurface>((*this)[i]->obj)) {
            InContext(*(*this)[i], context, out);
            return true;
        }
    return false;
}

bool D3PartEditGroup::GetFirstAxis(CompTrObject<IfSomething>& out, IfComponent* context) const
{
    for (std::size_t i = 0; i < Count(); ++i) {
        const IfAnyCurve* curve = QueryInterface<IfAnyCurve>((*this)[i]->obj);
        if (curve && curve->IsStraight() && !curve->IsFinite()) {
            InContext(*(*this)[i], context, out);
            return true;
        }
    }
    return false;
}
