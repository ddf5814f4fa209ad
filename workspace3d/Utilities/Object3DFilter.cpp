#include "workspace3d/Utilities/Object3DFilter.h"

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
    switch (static_cast<int>(cls)) {
    case 1:
    case 2:
    case 29:
    case 68:
    case 69:
    case 70:
    case 71:
    case 72:
    case 77:
    case 78:
    case 95:
    case 111:
    case 115:
    case 126:
        return true;
    default:
        return false;
    }
}

} // namespace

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
    case 68:
    case 69:
    case 70:
    case 71:
    case 72:
    case 95:
    case 111:
    case 115:
    case 126:
        return HasSpecial(annotations);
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
