#include "geomix/curves/MbNurbs3D.h"

#include "geomix/ModelExtent.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/GeomCurve.h"
#include "geomix/occt/Guard.h"

#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <GeomConvert.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColStd_HArray1OfBoolean.hxx>

#include <cmath>
#include <limits>

using namespace geomix::occt;
using geomix::occt::GeomCurveOf;

struct MbNurbs3D::Impl
{
    Handle(Geom_BSplineCurve) curve;
};

MbNurbs3D::MbNurbs3D(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
MbNurbs3D::~MbNurbs3D() = default;

namespace {

bool InExtent(const std::vector<MbCartPoint3D>& points)
{
    for (const MbCartPoint3D& p : points)
        if (!Math::IsInExtent(p))
            return false;
    return true;
}

} // namespace

MbResultType MbNurbs3D::CreateThrough(const std::vector<MbCartPoint3D>& points, bool closed,
                                      const MbVector3D* startTangent,
                                      const MbVector3D* endTangent, SPtr<MbNurbs3D>& result)
{
    result.reset();
    if (points.size() < (closed ? 3u : 2u) || !InExtent(points))
        return rt_ParameterError;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        if (points[i].DistanceToPoint(points[i + 1]) <= Math::metricRegion)
            return rt_ParameterError;
    if (closed && points.front().DistanceToPoint(points.back()) <= Math::metricRegion)
        return rt_ParameterError;
    if (!closed && (startTangent || endTangent) &&
        ((startTangent && !Math::IsDirection(*startTangent)) ||
         (endTangent && !Math::IsDirection(*endTangent))))
        return rt_ParameterError;
    return Guarded([&] {
        Handle(TColgp_HArray1OfPnt) poles =
            new TColgp_HArray1OfPnt(1, static_cast<int>(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i)
            poles->SetValue(static_cast<int>(i) + 1, ToPnt(points[i]));
        GeomAPI_Interpolate interpolate(poles, closed, Math::metricRegion);
        if (!closed && startTangent && endTangent)
            interpolate.Load(ToVec(*startTangent), ToVec(*endTangent));
        interpolate.Perform();
        if (!interpolate.IsDone())
            return rt_Error;
        auto impl = std::make_unique<Impl>();
        impl->curve = interpolate.Curve();
        result = SPtr<MbNurbs3D>(new MbNurbs3D(std::move(impl)));
        return rt_Success;
    });
}

MbResultType MbNurbs3D::CreateThroughTangents(const std::vector<MbCartPoint3D>& points,
                                              bool closed,
                                              const std::vector<std::optional<MbVector3D>>& tangents,
                                              SPtr<MbNurbs3D>& result)
{
    result.reset();
    if (tangents.size() != points.size())
        return rt_ParameterError;
    for (const std::optional<MbVector3D>& t : tangents)
        if (t && !Math::IsDirection(*t))
            return rt_ParameterError;
    if (const MbResultType checked = CreateThrough(points, closed, nullptr, nullptr, result);
        checked != rt_Success)
        return checked;
    result.reset();
    return Guarded([&] {
        const int n = static_cast<int>(points.size());
        Handle(TColgp_HArray1OfPnt) poles = new TColgp_HArray1OfPnt(1, n);
        TColgp_Array1OfVec vectors(1, n);
        Handle(TColStd_HArray1OfBoolean) flags = new TColStd_HArray1OfBoolean(1, n);
        for (int i = 0; i < n; ++i) {
            poles->SetValue(i + 1, ToPnt(points[i]));
            const bool given = tangents[i].has_value();
            vectors.SetValue(i + 1, given ? ToVec(*tangents[i]) : gp_Vec());
            flags->SetValue(i + 1, given);
        }
        GeomAPI_Interpolate interpolate(poles, closed, Math::metricRegion);
        // Unscaled: the tangents' lengths are the speeds asked for.
        interpolate.Load(vectors, flags, false);
        interpolate.Perform();
        if (!interpolate.IsDone())
            return rt_Error;
        auto impl = std::make_unique<Impl>();
        impl->curve = interpolate.Curve();
        result = SPtr<MbNurbs3D>(new MbNurbs3D(std::move(impl)));
        return rt_Success;
    });
}

MbResultType MbNurbs3D::CreateByPoles(const std::vector<MbCartPoint3D>& poles,
                                      const std::vector<double>& weights, int degree, bool closed,
                                      SPtr<MbNurbs3D>& result)
{
    result.reset();
    const int count = static_cast<int>(poles.size());
    if (degree < 1 || degree > 25 || count <= degree || !InExtent(poles) ||
        (!weights.empty() && weights.size() != poles.size()))
        return rt_ParameterError;
    for (double w : weights)
        if (!(w > 0.0) || !std::isfinite(w))
            return rt_ParameterError;
    return Guarded([&] {
        TColgp_Array1OfPnt p(1, count);
        TColStd_Array1OfReal w(1, count);
        for (int i = 0; i < count; ++i) {
            p.SetValue(i + 1, ToPnt(poles[static_cast<std::size_t>(i)]));
            w.SetValue(i + 1, weights.empty() ? 1.0 : weights[static_cast<std::size_t>(i)]);
        }
        // Uniform knots: clamped (end multiplicity degree + 1), or periodic (all simple).
        const int knots = closed ? count + 1 : count - degree + 1;
        TColStd_Array1OfReal k(1, knots);
        TColStd_Array1OfInteger m(1, knots);
        for (int i = 1; i <= knots; ++i) {
            k.SetValue(i, static_cast<double>(i - 1));
            m.SetValue(i, 1);
        }
        if (!closed) {
            m.SetValue(1, degree + 1);
            m.SetValue(knots, degree + 1);
        }
        auto impl = std::make_unique<Impl>();
        impl->curve = new Geom_BSplineCurve(p, w, k, m, degree, closed);
        result = SPtr<MbNurbs3D>(new MbNurbs3D(std::move(impl)));
        return rt_Success;
    });
}

MbResultType MbNurbs3D::CreateSmoothed(const std::vector<MbCartPoint3D>& points, double tolerance,
                                       SPtr<MbNurbs3D>& result, double& deviation)
{
    result.reset();
    deviation = 0.0;
    if (points.size() < 2 || !InExtent(points) || !(tolerance > 0.0) || !std::isfinite(tolerance))
        return rt_ParameterError;
    return Guarded([&] {
        TColgp_Array1OfPnt p(1, static_cast<int>(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i)
            p.SetValue(static_cast<int>(i) + 1, ToPnt(points[i]));
        GeomAPI_PointsToBSpline fit(p, 3, 8, GeomAbs_C2, tolerance);
        if (!fit.IsDone())
            return rt_Error;
        Handle(Geom_BSplineCurve) curve = fit.Curve();
        for (std::size_t i = 0; i < points.size(); ++i) {
            GeomAPI_ProjectPointOnCurve project(ToPnt(points[i]), curve);
            if (project.NbPoints() > 0)
                deviation = std::max(deviation, project.LowerDistance());
        }
        if (deviation > tolerance * (1.0 + 1e-9))
            return rt_Error;
        auto impl = std::make_unique<Impl>();
        impl->curve = curve;
        result = SPtr<MbNurbs3D>(new MbNurbs3D(std::move(impl)));
        return rt_Success;
    });
}

MbResultType MbNurbs3D::CreateFitted(const std::vector<MbCartPoint3D>& points,
                                     const std::vector<double>& parameters, double tolerance,
                                     SPtr<MbNurbs3D>& result)
{
    result.reset();
    if (points.size() < 2 || parameters.size() != points.size() || !InExtent(points) ||
        !(tolerance > 0.0) || !std::isfinite(tolerance))
        return rt_ParameterError;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (!std::isfinite(parameters[i]) || (i > 0 && !(parameters[i] > parameters[i - 1])))
            return rt_ParameterError;
    return Guarded([&] {
        const int n = static_cast<int>(points.size());
        TColgp_Array1OfPnt p(1, n);
        TColStd_Array1OfReal t(1, n);
        for (int i = 0; i < n; ++i) {
            p.SetValue(i + 1, ToPnt(points[static_cast<std::size_t>(i)]));
            t.SetValue(i + 1, parameters[static_cast<std::size_t>(i)]);
        }
        GeomAPI_PointsToBSpline fit(p, t, 3, 8, GeomAbs_C2, tolerance);
        if (!fit.IsDone())
            return rt_Error;
        auto impl = std::make_unique<Impl>();
        impl->curve = fit.Curve();
        result = SPtr<MbNurbs3D>(new MbNurbs3D(std::move(impl)));
        return rt_Success;
    });
}

MbResultType MbNurbs3D::CreateFromData(const Data& data, SPtr<MbNurbs3D>& result)
{
    result.reset();
    const std::size_t count = data.poles.size();
    if (data.degree < 1 || data.degree > 25 || count < 2 || data.weights.size() != count ||
        data.knots.size() < 2 || data.knots.size() != data.multiplicities.size() ||
        !InExtent(data.poles))
        return rt_ParameterError;
    for (double w : data.weights)
        if (!(w > 0.0) || !std::isfinite(w))
            return rt_ParameterError;
    int sum = 0;
    for (std::size_t i = 0; i < data.knots.size(); ++i) {
        if (!std::isfinite(data.knots[i]) || data.multiplicities[i] < 1 ||
            data.multiplicities[i] > data.degree + 1 ||
            (i > 0 && !(data.knots[i] > data.knots[i - 1])))
            return rt_ParameterError;
        sum += data.multiplicities[i];
    }
    // OCCT's count of poles for the knots: clamped sum - degree - 1; periodic sum - last mult.
    const int expected = data.periodic ? sum - data.multiplicities.back()
                                       : sum - data.degree - 1;
    if (expected != static_cast<int>(count))
        return rt_ParameterError;
    return Guarded([&] {
        const int n = static_cast<int>(count), k = static_cast<int>(data.knots.size());
        TColgp_Array1OfPnt p(1, n);
        TColStd_Array1OfReal w(1, n), knots(1, k);
        TColStd_Array1OfInteger mults(1, k);
        for (int i = 0; i < n; ++i) {
            p.SetValue(i + 1, ToPnt(data.poles[static_cast<std::size_t>(i)]));
            w.SetValue(i + 1, data.weights[static_cast<std::size_t>(i)]);
        }
        for (int i = 0; i < k; ++i) {
            knots.SetValue(i + 1, data.knots[static_cast<std::size_t>(i)]);
            mults.SetValue(i + 1, data.multiplicities[static_cast<std::size_t>(i)]);
        }
        auto impl = std::make_unique<Impl>();
        impl->curve = new Geom_BSplineCurve(p, w, knots, mults, data.degree, data.periodic);
        result = SPtr<MbNurbs3D>(new MbNurbs3D(std::move(impl)));
        return rt_Success;
    });
}

MbResultType MbNurbs3D::CreateFromCurve(const MbCurve3D& curve, SPtr<MbNurbs3D>& result)
{
    result.reset();
    return Guarded([&] {
        const Handle(Geom_Curve) geom = GeomCurveOf(curve);
        if (geom.IsNull())
            return rt_Error;
        auto impl = std::make_unique<Impl>();
        impl->curve = GeomConvert::CurveToBSplineCurve(geom);
        if (impl->curve.IsNull())
            return rt_Error;
        result = SPtr<MbNurbs3D>(new MbNurbs3D(std::move(impl)));
        return rt_Success;
    });
}

MbNurbs3D::Data MbNurbs3D::GetData() const
{
    const Handle(Geom_BSplineCurve)& c = m_impl->curve;
    Data data;
    for (int i = 1; i <= c->NbPoles(); ++i) {
        data.poles.push_back(ToPoint(c->Pole(i)));
        data.weights.push_back(c->Weight(i));
    }
    for (int i = 1; i <= c->NbKnots(); ++i) {
        data.knots.push_back(c->Knot(i));
        data.multiplicities.push_back(c->Multiplicity(i));
    }
    data.degree = c->Degree();
    data.periodic = c->IsPeriodic();
    return data;
}

double MbNurbs3D::GetTMin() const
{
    return m_impl->curve->FirstParameter();
}

double MbNurbs3D::GetTMax() const
{
    return m_impl->curve->LastParameter();
}

void MbNurbs3D::PointOn(double t, MbCartPoint3D& point) const
{
    point = ToPoint(m_impl->curve->Value(t));
}

void MbNurbs3D::FirstDer(double t, MbVector3D& derivative) const
{
    gp_Pnt point;
    gp_Vec d1;
    m_impl->curve->D1(t, point, d1);
    derivative = ToVector(d1.XYZ());
}

double MbNurbs3D::GetLength() const
{
    std::call_once(m_measured, [this] {
        try {
            m_length = GCPnts_AbscissaPoint::Length(GeomAdaptor_Curve(m_impl->curve), GetTMin(),
                                                    GetTMax(), Math::lengthEpsilon);
        } catch (const Standard_Failure&) {
            m_length = std::numeric_limits<double>::quiet_NaN(); // not measurable: unknown
        }
    });
    return m_length;
}

bool MbNurbs3D::IsClosed() const
{
    return m_impl->curve->IsClosed();
}

std::size_t MbNurbs3D::GetPolesCount() const
{
    return static_cast<std::size_t>(m_impl->curve->NbPoles());
}

int MbNurbs3D::GetDegree() const
{
    return m_impl->curve->Degree();
}

MbCartPoint3D MbNurbs3D::GetPole(std::size_t index) const
{
    return ToPoint(m_impl->curve->Pole(static_cast<int>(index) + 1));
}

Handle(Geom_Curve) geomix::occt::GeomCurveOf(const MbNurbs3D& curve)
{
    return Handle(Geom_Curve)(curve.GetImpl().curve);
}
