#include "workspace3d/Utilities/Object3DFilter.h"
#include "workspace3d/Utilities/AnnotationClasses.h"

#include "diagkit/Assert.h"
#include "partmodel3d/IfCopiedGeometry.h"
#include "partmodel3d/IfPainter3D.h"
#include "partmodel3d/WrapperUtil.h"

namespace {

constexpr int kFaceClass = 21;
constexpr int kEdgeClass = 22;
constexpr int kVertexClass = 23;

constexpr int kBodyClass = 67;
constexpr int kSurfaceClass = 105;
constexpr int kCopiedMeshClass = 144;

// Classes that the special-object switches decide even while a primitive kind is asked for.
bool IsAlwaysSpecial(int cls)
{
    switch (cls) {
    case 1:
    case 2:
    case 29:
    case 77:
    case 78:
        return true;
    default:
        return IsAnnotationClass(ObjectClass(cls));
    }
}

bool Answers(const IfSomething* object, unsigned id)
{
    return object && object->QueryInterfaceCast(id) != nullptr;
}

CompTrObject<IfSomething> AsFound(const CompTrObject<IfPrimitive>& primitive)
{
    CompTrObject<IfSomething> found(primitive.obj, primitive.component, primitive.editComponent);
    static_cast<CompTrObjectInfo&>(found) = primitive;
    return found;
}

IfSomething* OwnerOf(const CompTrObject<IfPrimitive>& primitive)
{
    return primitive.obj ? primitive.obj->GetOwnerSomething(0) : nullptr;
}

// The source of the primitive's owner when the owner is copied geometry.
CompTrObject<IfSomething> CopySourceOf(const CompTrObject<IfPrimitive>& primitive)
{
    const IfCopiedGeometry* copy = QueryInterface<IfCopiedGeometry>(OwnerOf(primitive));
    return copy ? copy->GetSourceObject() : CompTrObject<IfSomething>();
}

} // namespace

bool Object3DFilter::FilterObject3D(const CompTrObject<IfSomething>& foundObj) const
{
    VX_ASSERT(foundObj.obj);
    VX_ASSERT(foundObj.component);
    VX_ASSERT(foundObj.editComponent);

    if (IsOnPassAll() || Answers(foundObj.obj, iid::AnyFilterPasses))
        return true;

    if (auto* primitive = QueryInterface<IfPrimitive>(foundObj.obj);
        primitive && foundObj.component) {
        const ObjectClass cls = GetPainterClass(foundObj.obj);
        if (!FilterByPrimitive(cls))
            return false;
        if ((objectKinds & objectGroup) == 0)
            return true;
        CompTrObject<IfPrimitive> asPrimitive(primitive, foundObj.component,
                                              foundObj.editComponent);
        static_cast<CompTrObjectInfo&>(asPrimitive) = foundObj;
        return FilterByPrimitiveOwner(asPrimitive);
    }

    if (IsOneEdgeCurve(foundObj))
        return FilterByOneEdgeCurve(foundObj);

    ObjectClass cls = GetPainterClass(foundObj.obj);
    const auto* painter = QueryInterface<IfPainter3D>(foundObj.obj);
    if (const auto* copy = QueryInterface<IfCopiedGeometry>(painter)) {
        CompTrObject<IfSomething> thread = copy->GetSourceObject();
        if (WrapperUtil::GetShellThreadByWrapper(thread, 2) &&
            Answers(thread.obj, iid::IfPainter3D))
            cls = GetPainterClass(thread.obj);
    }
    return FilterBySpecialObject(cls);
}

bool Object3DFilter::FilterByPrimitiveOwner(const CompTrObject<IfPrimitive>& primitive) const
{
    if (Answers(OwnerOf(primitive), iid::IfCopiedGeometry))
        return CopyFilterByPrimitiveOwner(primitive) ||
               CopyFilterByPrimitiveOwnerPartoper(primitive) ||
               UsualFilterByPrimitiveOwnerComponent(primitive);
    return UsualFilterByPrimitiveOwner(primitive) ||
           UsualFilterByPrimitiveOwnerPartoper(primitive) ||
           UsualFilterByPrimitiveOwnerComponent(primitive);
}

bool Object3DFilter::IsOneEdgeCurve(const CompTrObject<IfSomething>& found) const
{
    return WrapperUtil::IsOneEdgeCurve(found);
}

bool Object3DFilter::UsualFilterByPrimitiveOwner(const CompTrObject<IfPrimitive>& primitive) const
{
    const IfSomething* owner = OwnerOf(primitive);
    return Answers(owner, iid::IfPainter3D) &&
           UsualInternalFilterByPrimitiveOwner(GetPainterClass(owner));
}

bool Object3DFilter::UsualFilterByPrimitiveOwnerPartoper(
    const CompTrObject<IfPrimitive>& primitive) const
{
    const bool onBody = Answers(OwnerOf(primitive), iid::IfPartOperation) ||
                        (primitive.obj && primitive.obj->GetBodyIndex() != -1);
    return onBody && FilterByBodyOrSurface(primitive);
}

bool Object3DFilter::UsualFilterByPrimitiveOwnerComponent(
    const CompTrObject<IfPrimitive>& primitive) const
{
    if (!Answers(OwnerOf(primitive), iid::IfPartOperation) || !HasObject(components))
        return false;
    const IfComponent* context = primitive.editComponent;
    const bool assembly =
        Answers(context, iid::IfD3Assembly) || Answers(context, iid::AssemblyContext);
    return assembly && primitive.component && !primitive.component->IsSame(*context);
}

bool Object3DFilter::CopyFilterByPrimitiveOwner(const CompTrObject<IfPrimitive>& primitive) const
{
    const IfSomething* source = CopySourceOf(primitive).obj;
    return Answers(source, iid::IfPainter3D) &&
           CopyInternalFilterByPrimitiveOwner(GetPainterClass(source));
}

bool Object3DFilter::CopyFilterByPrimitiveOwnerPartoper(
    const CompTrObject<IfPrimitive>& primitive) const
{
    const IfSomething* source = CopySourceOf(primitive).obj;
    const bool onBody =
        Answers(source, iid::IfPartOperation) || Answers(source, iid::ShellThreadWrapper);
    return onBody && FilterByBodyOrSurface(primitive);
}

bool Object3DFilter::FilterByBodyOrSurface(const CompTrObject<IfPrimitive>& primitive) const
{
    return WrapperUtil::IsBody(AsFound(primitive)) ? HasObject(bodies) : HasObject(surfaces);
}

bool Object3DFilter::NeedFilterOwner() const
{
    const bool anyObject = (objectKinds & objectGroup) != 0;
    const bool anySpecial = (specialObjects & specialGroup) != 0;
    const bool anyPrimitive = (primitiveKinds & primitiveGroup) != 0;
    return anyObject || (anySpecial && !anyPrimitive);
}

bool Object3DFilter::FilterByPrimitive(ObjectClass cls) const
{
    switch (static_cast<int>(cls)) {
    case kFaceClass:
        return HasPrimitive(faces);
    case kEdgeClass:
        return HasPrimitive(edges);
    case kVertexClass:
        return HasPrimitive(vertices);
    default:
        return false;
    }
}

bool Object3DFilter::FilterByOneEdgeCurve(const CompTrObject<IfSomething>&) const
{
    const bool edgesAllowed = (primitiveKinds & primitiveGroup) == 0 || HasPrimitive(edges);
    const bool otherKindAsked =
        (objectKinds & objectGroup & ~curves) != 0 || (specialObjects & specialGroup) != 0;
    return edgesAllowed && (HasObject(curves) || !otherKindAsked);
}

bool Object3DFilter::FilterBySpecialObject(ObjectClass cls) const
{
    if (!IsAlwaysSpecial(cls) && (primitiveKinds & primitiveGroup) != 0)
        return false;
    return UsualInternalFilterByPrimitiveOwner(cls);
}

bool Object3DFilter::UsualInternalFilterByPrimitiveOwner(ObjectClass cls) const
{
    if (IsAnnotationClass(cls))
        return HasSpecial(annotations);
    switch (static_cast<int>(cls)) {
    case 0:
        return HasObject(components);
    case kBodyClass:
        return HasObject(bodies);
    case kSurfaceClass:
        return HasObject(surfaces);
    case 114:
    case kCopiedMeshClass:
        return HasObject(meshes);
    case 3:
        return HasObject(sketches);
    case 25:
    case 74:
        return HasObject(curves);
    case 86:
    case 107:
        return HasObject(curves) || HasObject(points);
    case 24:
        return HasObject(coordinateSystems);
    case 66:
        return HasObject(controlPoints);
    case 65:
        return HasObject(points);
    case 127:
        return HasObject(kind10750);
    case 129:
        return HasObject(kind10751);
    case 29:
        return HasSpecial(threads);
    case 1:
    case 78:
        return HasSpecial(constructionPlanes);
    case 2:
    case 77:
        return HasSpecial(constructionAxes);
    default:
        return false;
    }
}

bool Object3DFilter::CopyInternalFilterByPrimitiveOwner(ObjectClass cls) const
{
    if (cls == kBodyClass || cls == kSurfaceClass || cls == kCopiedMeshClass)
        return false;
    return UsualInternalFilterByPrimitiveOwner(cls);
}
