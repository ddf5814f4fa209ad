#include "datummodel3d/Vectors/VectorParam.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/ModelExtent.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartObject.h"

#include <cmath>

namespace {

std::unique_ptr<CVector3DParamBase> MakeParam(Vector3DParamType type, PartObject* object)
{
    using T = Vector3DParamType;
    switch (type) {
    case T::twoPoints:
        return std::make_unique<CVector3DParam2Vertex>(object);
    case T::angle:
        return std::make_unique<CVector3DParamAngle>(object);
    case T::axis:
        return std::make_unique<CVector3DParamAxis>(object);
    case T::coeff:
        return std::make_unique<CVector3DParamCoeff>(object);
    case T::twoAngles:
        return std::make_unique<CVector3DParam2Angles>(object);
    case T::edge:
        return std::make_unique<CVector3DParamEdge>(object);
    case T::plane:
        return std::make_unique<CVector3DParamPlane>(object);
    case T::surface:
        return std::make_unique<CVector3DParamSurface>(object);
    case T::curve:
        return std::make_unique<CVector3DParamCurve>(object);
    case T::screen:
        return std::make_unique<CVector3DParamScreen>(object);
    }
    return nullptr;
}

// The values of the records of CVector3DParamValues, read alike.
struct Values
{
    MbVector3D coeff;
    double angle1, angle2;
    std::int64_t axis;
};

Values ValuesOf(const CVector3DParamBase& param)
{
    // Any of the value records reads the same keys.
    const auto& any = static_cast<const CVector3DParamCoeff&>(param);
    return {any.GetCoeff(), any.GetAngle(0), any.GetAngle(1), any.GetAxisIndex()};
}

} // namespace

std::unique_ptr<CVector3DParamBase> CreateVectorParam(Vector3DParamType type)
{
    return MakeParam(type, nullptr);
}

std::unique_ptr<CVector3DParamBase> BindVectorParam(PartObject& object)
{
    const auto* type = object.GetRecord().GetAs<std::int64_t>("type");
    return type ? MakeParam(static_cast<Vector3DParamType>(*type), &object) : nullptr;
}

unsigned ComputeVector(const CVector3DParamBase& param, MbVector3D& direction)
{
    using namespace model::datum;
    using T = Vector3DParamType;
    const IfComponent* owner = param.GetOwner();
    if (!owner)
        return builderr::MissingReference;
    const auto need = [&](std::size_t index, const ObjectRef*& ref) {
        ref = param.GetRef(index);
        return ref ? builderr::None : builderr::NotDefined;
    };
    const ObjectRef* ref0 = nullptr;
    const ObjectRef* ref1 = nullptr;
    const Values values = param.GetType() == T::angle || param.GetType() == T::axis ||
                                  param.GetType() == T::coeff || param.GetType() == T::twoAngles ||
                                  param.GetType() == T::screen
                              ? ValuesOf(param)
                              : Values{};
    for (double v : {values.coeff.x, values.coeff.y, values.coeff.z, values.angle1, values.angle2})
        if (!std::isfinite(v))
            return builderr::NotFinite;
    // The coordinate system a kind measures in: element 0, or the part's own.
    const auto system = [&](MbPlacement3D& place) {
        if (!param.GetRef(0))
            return builderr::None;
        const std::optional<MbPlacement3D> found = PlacementOfRef(*owner, *param.GetRef(0));
        if (!found)
            return builderr::MissingReference;
        place = *found;
        return builderr::None;
    };
    MbPlacement3D place;
    switch (param.GetType()) {
    case T::twoPoints: {
        if (const unsigned code = need(0, ref0))
            return code;
        if (const unsigned code = need(1, ref1))
            return code;
        const auto a = PointOf(*owner, *ref0), b = PointOf(*owner, *ref1);
        if (!a || !b)
            return builderr::MissingReference;
        if (a->DistanceToPoint(*b) <= Math::metricRegion)
            return builderr::Coincident;
        direction = *b - *a;
        break;
    }
    case T::angle:
    case T::twoAngles: {
        if (const unsigned code = system(place))
            return code;
        const double a = values.angle1 * Math::DEGRAD;
        const double e = param.GetType() == T::twoAngles ? values.angle2 * Math::DEGRAD : 0.0;
        direction = (place.GetAxisX() * std::cos(a) + place.GetAxisY() * std::sin(a)) *
                        std::cos(e) +
                    place.GetAxisZ() * std::sin(e);
        break;
    }
    case T::axis: {
        if (const unsigned code = system(place))
            return code;
        if (values.axis < 0 || values.axis > 2)
            return builderr::BadRecord;
        direction = values.axis == 0   ? place.GetAxisX()
                    : values.axis == 1 ? place.GetAxisY()
                                       : place.GetAxisZ();
        break;
    }
    case T::coeff:
    case T::screen: {
        if (const unsigned code = system(place))
            return code;
        direction = place.GetAxisX() * values.coeff.x + place.GetAxisY() * values.coeff.y +
                    place.GetAxisZ() * values.coeff.z;
        break;
    }
    case T::edge: {
        if (const unsigned code = need(0, ref0))
            return code;
        const std::optional<MbAxis3D> line = LineOfRef(*owner, *ref0);
        if (!line)
            return builderr::MissingReference;
        direction = line->GetAxisZ();
        break;
    }
    case T::plane: {
        if (const unsigned code = need(0, ref0))
            return code;
        const std::optional<MbPlacement3D> plane = PlaneOfRef(*owner, *ref0);
        if (!plane)
            return builderr::MissingReference;
        direction = plane->GetAxisZ();
        break;
    }
    case T::curve: {
        if (const unsigned code = need(0, ref0))
            return code;
        const std::optional<Located> found = Locate(*owner, *ref0);
        const auto* object = found ? QueryInterface<IfAnyCurve>(found->object) : nullptr;
        const SPtr<const MbCurve3D> curve = object ? object->GetCurve() : nullptr;
        if (!curve)
            return builderr::MissingReference;
        double t = curve->GetTMin();
        if ((ref1 = param.GetRef(1))) {
            std::optional<MbCartPoint3D> point = PointOf(*owner, *ref1);
            if (!point)
                return builderr::MissingReference;
            MbMatrix3D back;
            found->toOwner.Div(back);
            t = NearestParam(*curve, point->Transform(back));
        }
        curve->FirstDer(t, direction);
        direction.Transform(found->toOwner);
        break;
    }
    case T::surface: {
        if (const unsigned code = need(0, ref0))
            return code;
        if (const unsigned code = need(1, ref1))
            return code;
        const std::optional<MbCartPoint3D> point = PointOf(*owner, *ref1);
        if (!point)
            return builderr::MissingReference;
        MbCartPoint3D foot;
        if (const unsigned code = NormalOnFace(*owner, *ref0, *point, foot, direction))
            return code;
        break;
    }
    }
    if (!Math::IsDirection(direction))
        return builderr::BadSize;
    direction.Normalize();
    if (param.IsReversed())
        direction.Invert();
    return builderr::None;
}
