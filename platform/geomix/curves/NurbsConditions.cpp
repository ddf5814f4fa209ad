#include "geomix/curves/NurbsConditions.h"

#include "geomix/Math.h"
#include "geomix/ModelExtent.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/GeomCurve.h"
#include "geomix/occt/Guard.h"

#include <AppDef_MultiLine.hxx>
#include <AppDef_MultiPointConstraint.hxx>
#include <AppDef_Variational.hxx>
#include <AppParCurves_ConstraintCouple.hxx>
#include <AppParCurves_HArray1OfConstraintCouple.hxx>
#include <AppParCurves_MultiBSpCurve.hxx>
#include <BSplCLib.hxx>
#include <math_Matrix.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_Curve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfVec.hxx>

#include <Eigen/Dense>
#include <Eigen/SparseCore>
#include <Eigen/SparseLU>

#include <algorithm>
#include <cmath>

using namespace geomix::occt;

namespace {

bool Finite(const MbVector3D& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// One condition of the interpolation: the derivative of `order` (0 the point) at `u`.
struct Row
{
    double u = 0.0;
    int order = 0;
    gp_XYZ value;
};

// The k-th derivative of the curve of the data at its start or end.
bool EndDerivative(const MbNurbs3D::Data& data, bool atStart, int order, gp_Vec& derivative)
{
    SPtr<MbNurbs3D> curve;
    if (MbNurbs3D::CreateFromData(data, curve) != rt_Success)
        return false;
    const Handle(Geom_Curve) geom = GeomCurveOf(*curve);
    derivative = geom->DN(atStart ? curve->GetTMin() : curve->GetTMax(), order);
    return true;
}

MbResultType CurveOfFit(const AppParCurves_MultiBSpCurve& found, SPtr<MbNurbs3D>& curve)
{
    TColgp_Array1OfPnt poles(1, found.NbPoles());
    found.Curve(1, poles);
    MbNurbs3D::Data data;
    data.degree = found.Degree();
    for (int i = poles.Lower(); i <= poles.Upper(); ++i) {
        data.poles.push_back(ToPoint(poles(i)));
        data.weights.push_back(1.0);
    }
    for (int i = found.Knots().Lower(); i <= found.Knots().Upper(); ++i) {
        data.knots.push_back(found.Knots()(i));
        data.multiplicities.push_back(found.Multiplicities()(i));
    }
    return MbNurbs3D::CreateFromData(data, curve);
}

double LargestDistance(const MbNurbs3D& curve, const std::vector<MbCartPoint3D>& points)
{
    const Handle(Geom_Curve) geom = GeomCurveOf(curve);
    double largest = 0.0;
    for (const MbCartPoint3D& p : points) {
        GeomAPI_ProjectPointOnCurve project(ToPnt(p), geom);
        if (project.NbPoints() > 0)
            largest = std::max(largest, project.LowerDistance());
    }
    return largest;
}

int Order(const PointDerivatives& d)
{
    return d.third ? 3 : d.second ? 2 : d.first ? 1 : 0;
}

} // namespace

namespace {

// The conditions in the order of their chord-length parameters (a closed curve's closing chord
// counted in `period`); false for data that make no curve.
bool ConditionRows(const std::vector<MbCartPoint3D>& points,
                   const std::vector<PointDerivatives>& derivatives, bool closed,
                   std::vector<Row>& rows, double& period)
{
    const std::size_t n = points.size();
    if (n < (closed ? 3u : 2u) || derivatives.size() != n)
        return false;
    for (const MbCartPoint3D& p : points)
        if (!Math::IsInExtent(p))
            return false;
    for (const PointDerivatives& d : derivatives)
        if ((d.first && !Math::IsDirection(*d.first)) || (d.second && !d.first) ||
            (d.second && !Finite(*d.second)) || d.third)
            return false;
    // Reserved whole: grown row by row, a long list costs more in copies and fresh pages than
    // in the solve.
    std::size_t count = n;
    for (const PointDerivatives& d : derivatives)
        count += (d.first ? 1 : 0) + (d.second ? 1 : 0);
    rows.reserve(count);
    double u = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) {
            const double step = points[i].DistanceToPoint(points[i - 1]);
            if (step <= Math::metricRegion)
                return false;
            u += step;
        }
        // The last point's derivatives come before it, as its basis functions run out there.
        const std::size_t at = rows.size();
        rows.push_back({u, 0, ToPnt(points[i]).XYZ()});
        if (derivatives[i].first)
            rows.push_back({u, 1, ToVec(*derivatives[i].first).XYZ()});
        if (derivatives[i].second)
            rows.push_back({u, 2, ToVec(*derivatives[i].second).XYZ()});
        if (i + 1 == n && !closed)
            std::reverse(rows.begin() + static_cast<std::ptrdiff_t>(at), rows.end());
    }
    const double closing = points.back().DistanceToPoint(points.front());
    if (closed && closing <= Math::metricRegion)
        return false;
    period = u + (closed ? closing : 0.0);
    return true;
}

// The periodic cubic through the rows: knots the cyclic means of three neighbouring parameters,
// OCCT's basis of the periodic curve at each condition (BSplCLib::EvalBsplineBasis on its knot
// sequence), the cyclic system solved by sparse LU.
MbResultType PeriodicThrough(const std::vector<Row>& rows, double period, SPtr<MbNurbs3D>& result)
{
    constexpr int degree = 3;
    const int count = static_cast<int>(rows.size());
    if (count < degree + 1)
        return rt_ParameterError;
    const auto cyclic = [&](int i) {
        const int wraps = i >= 0 ? i / count : -((-i + count - 1) / count);
        return rows[static_cast<std::size_t>(i - wraps * count)].u + wraps * period;
    };
    TColStd_Array1OfReal knots(1, count + 1);
    TColStd_Array1OfInteger mults(1, count + 1);
    for (int j = 0; j <= count; ++j) {
        double sum = 0.0;
        for (int i = j; i < j + degree; ++i)
            sum += cyclic(i);
        knots.SetValue(j + 1, sum / degree);
        mults.SetValue(j + 1, 1);
    }
    for (int j = 1; j <= count; ++j)
        if (!(knots(j + 1) > knots(j)))
            return rt_ParameterError; // more conditions at one point than the degree
    TColStd_Array1OfReal flat(1, BSplCLib::KnotSequenceLength(mults, degree, true));
    BSplCLib::KnotSequence(knots, mults, degree, true, flat);
    std::vector<Eigen::Triplet<double>> entries;
    Eigen::MatrixXd values(count, 3);
    math_Matrix basis(1, 3, 1, degree + 1);
    for (int r = 0; r < count; ++r) {
        const Row& row = rows[static_cast<std::size_t>(r)];
        double u = row.u;
        while (u < knots(1))
            u += period;
        while (u >= knots(count + 1))
            u -= period;
        int first = 0;
        if (BSplCLib::EvalBsplineBasis(2, degree + 1, flat, u, first, basis) != 0)
            return rt_Error;
        for (int k = 0; k <= degree; ++k)
            entries.emplace_back(r, (first - 1 + k) % count, basis(row.order + 1, k + 1));
        values.row(r) << row.value.X(), row.value.Y(), row.value.Z();
    }
    Eigen::SparseMatrix<double> matrix(count, count);
    matrix.setFromTriplets(entries.begin(), entries.end()); // shared columns add up
    Eigen::SparseLU<Eigen::SparseMatrix<double>> solver;
    solver.compute(matrix);
    if (solver.info() != Eigen::Success)
        return rt_Error;
    const Eigen::MatrixXd poles = solver.solve(values);
    if (solver.info() != Eigen::Success || !poles.allFinite())
        return rt_Error;
    MbNurbs3D::Data data;
    data.degree = degree;
    data.periodic = true;
    for (int i = 0; i < count; ++i) {
        data.poles.emplace_back(poles(i, 0), poles(i, 1), poles(i, 2));
        data.weights.push_back(1.0);
    }
    for (int j = 1; j <= count + 1; ++j) {
        data.knots.push_back(knots(j));
        data.multiplicities.push_back(1);
    }
    if (MbNurbs3D::CreateFromData(data, result) != rt_Success)
        return rt_Error;
    // The curve's own evaluation must meet the first condition, or the poles went astray.
    const Handle(Geom_Curve) curve = GeomCurveOf(*result);
    const gp_Vec check = rows.front().order == 0
                             ? gp_Vec(curve->Value(rows.front().u).XYZ())
                             : curve->DN(rows.front().u, rows.front().order);
    if ((check.XYZ() - rows.front().value).Modulus() > 1e-6 * std::max(1.0, period)) {
        result.reset();
        return rt_Error;
    }
    return rt_Success;
}

} // namespace

MbResultType NurbsThroughDerivatives(const std::vector<MbCartPoint3D>& points,
                                     const std::vector<PointDerivatives>& derivatives,
                                     bool closed, SPtr<MbNurbs3D>& result)
{
    result.reset();
    std::vector<Row> rows;
    double period = 0.0;
    if (!ConditionRows(points, derivatives, closed, rows, period))
        return rt_ParameterError;
    if (closed)
        return Guarded([&] { return PeriodicThrough(rows, period, result); });
    return Guarded([&] {
        const int count = static_cast<int>(rows.size());
        const int degree = std::min(3, count - 1);
        // Clamped ends; each inner knot the mean of `degree` neighbouring parameters, which
        // keeps every condition's parameter inside the support of its basis functions.
        TColStd_Array1OfReal flat(1, count + degree + 1);
        for (int i = 1; i <= degree + 1; ++i) {
            flat.SetValue(i, rows.front().u);
            flat.SetValue(count + i, rows.back().u);
        }
        for (int j = 1; j <= count - degree - 1; ++j) {
            double sum = 0.0;
            for (int i = j; i < j + degree; ++i)
                sum += rows[static_cast<std::size_t>(i)].u;
            flat.SetValue(degree + 1 + j, sum / degree);
        }
        TColStd_Array1OfReal parameters(1, count);
        TColStd_Array1OfInteger orders(1, count);
        TColgp_Array1OfPnt poles(1, count);
        for (int i = 0; i < count; ++i) {
            const Row& row = rows[static_cast<std::size_t>(i)];
            parameters.SetValue(i + 1, row.u);
            orders.SetValue(i + 1, row.order);
            poles.SetValue(i + 1, gp_Pnt(row.value));
        }
        int problem = 0;
        BSplCLib::Interpolate(degree, flat, parameters, orders, poles, problem);
        if (problem != 0)
            return rt_Error;
        const int knotCount = BSplCLib::KnotsLength(flat);
        TColStd_Array1OfReal knots(1, knotCount);
        TColStd_Array1OfInteger mults(1, knotCount);
        BSplCLib::Knots(flat, knots, mults);
        MbNurbs3D::Data data;
        data.degree = degree;
        data.poles.reserve(static_cast<std::size_t>(count));
        data.weights.assign(static_cast<std::size_t>(count), 1.0);
        data.knots.reserve(static_cast<std::size_t>(knotCount));
        data.multiplicities.reserve(static_cast<std::size_t>(knotCount));
        for (int i = 1; i <= count; ++i)
            data.poles.push_back(ToPoint(poles(i)));
        for (int i = 1; i <= knotCount; ++i) {
            data.knots.push_back(knots(i));
            data.multiplicities.push_back(mults(i));
        }
        return MbNurbs3D::CreateFromData(data, result);
    });
}

MbResultType DriveEndPoles(MbNurbs3D::Data& data, bool atStart, const PointDerivatives& wanted,
                           const PointDerivatives& other)
{
    const int n = static_cast<int>(data.poles.size());
    const int order = Order(wanted);
    if (data.periodic || (wanted.second && !wanted.first) || (wanted.third && !wanted.second) ||
        order > data.degree ||
        order + Order(other) >= n - 1)
        return rt_ParameterError;
    if ((wanted.first && !Math::IsDirection(*wanted.first)) ||
        (wanted.second && !Finite(*wanted.second)) || (wanted.third && !Finite(*wanted.third)))
        return rt_ParameterError;
    MbNurbs3D::Data driven = data;
    const MbResultType done = Guarded([&] {
        for (int k = 1; k <= order; ++k) {
            const MbVector3D& target = k == 1 ? *wanted.first : k == 2 ? *wanted.second
                                                                       : *wanted.third;
            const std::size_t index = static_cast<std::size_t>(atStart ? k : n - 1 - k);
            gp_Vec current, unit;
            if (!EndDerivative(driven, atStart, k, current))
                return rt_ParameterError;
            // The derivative's share of this pole: the curve of a unit pole there alone.
            MbNurbs3D::Data alone = driven;
            std::fill(alone.poles.begin(), alone.poles.end(), MbCartPoint3D());
            alone.poles[index] = MbCartPoint3D(1, 0, 0);
            if (!EndDerivative(alone, atStart, k, unit) || std::abs(unit.X()) < 1e-12)
                return rt_Error;
            const MbVector3D step = (target - ToVector(current.XYZ())) * (1.0 / unit.X());
            driven.poles[index] = driven.poles[index] + step;
            if (!Math::IsInExtent(driven.poles[index]))
                return rt_ParameterError;
        }
        return rt_Success;
    });
    if (done == rt_Success)
        data = std::move(driven);
    return done;
}

MbResultType NurbsSmoothedThrough(const std::vector<MbCartPoint3D>& points,
                                  const std::vector<std::optional<MbVector3D>>& tangents,
                                  double tolerance, SPtr<MbNurbs3D>& result, double& deviation)
{
    result.reset();
    deviation = 0.0;
    const int n = static_cast<int>(points.size());
    if (n < 2 || tangents.size() != points.size() || !(tolerance > 0.0) ||
        !std::isfinite(tolerance))
        return rt_ParameterError;
    int constrained = 0;
    for (int i = 0; i < n; ++i) {
        const std::optional<MbVector3D>& t = tangents[static_cast<std::size_t>(i)];
        if (!Math::IsInExtent(points[static_cast<std::size_t>(i)]) ||
            (t && !Math::IsDirection(*t)))
            return rt_ParameterError;
        if (i > 0 && points[static_cast<std::size_t>(i)].DistanceToPoint(
                         points[static_cast<std::size_t>(i - 1)]) <= Math::metricRegion)
            return rt_ParameterError;
        constrained += t ? 1 : 0;
    }
    return Guarded([&] {
        AppDef_MultiLine line(n);
        Handle(AppParCurves_HArray1OfConstraintCouple) constraints =
            new AppParCurves_HArray1OfConstraintCouple(1, std::max(constrained, 1));
        int c = 0;
        for (int i = 0; i < n; ++i) {
            const std::optional<MbVector3D>& t = tangents[static_cast<std::size_t>(i)];
            TColgp_Array1OfPnt at(1, 1);
            at.SetValue(1, ToPnt(points[static_cast<std::size_t>(i)]));
            AppDef_MultiPointConstraint point(at);
            if (t) {
                MbVector3D unit = *t;
                unit.Normalize();
                point = AppDef_MultiPointConstraint(at, TColgp_Array1OfVec(ToVec(unit), 1, 1));
                constraints->SetValue(++c, AppParCurves_ConstraintCouple(i + 1,
                                                                         AppParCurves_TangencyPoint));
            }
            line.SetValue(i + 1, point);
        }
        if (c == 0)
            constraints->SetValue(1, AppParCurves_ConstraintCouple(1, AppParCurves_NoConstraint));
        AppDef_Variational fit(line, 1, n, constraints, 8, 100, GeomAbs_C2, false, true,
                               tolerance);
        // The fit weighs smoothness against nearness; the tolerance it is given only decides
        // where to cut the curve into more pieces, so a tighter one brings it nearer.
        double target = tolerance;
        for (int attempt = 0; attempt < 8; ++attempt, target /= 4.0) {
            fit.SetTolerance(target);
            fit.Approximate();
            if (!fit.IsDone())
                return rt_Error;
            SPtr<MbNurbs3D> curve;
            if (CurveOfFit(fit.Value(), curve) != rt_Success)
                return rt_Error;
            deviation = LargestDistance(*curve, points);
            if (deviation <= tolerance * (1.0 + 1e-9)) {
                result = curve;
                return rt_Success;
            }
        }
        return rt_Error;
    });
}

MbVector3D SecondDerivative(const MbCurve3D& curve, double t)
{
    MbVector3D result;
    const MbResultType exact = Guarded([&] {
        const Handle(Geom_Curve) geom = GeomCurveOf(curve);
        if (geom.IsNull())
            return rt_Error;
        result = ToVector(geom->DN(t, 2).XYZ());
        return rt_Success;
    });
    if (exact == rt_Success)
        return result;
    // Central differences of the first derivative, one-sided at the ends.
    const double t0 = curve.GetTMin(), t1 = curve.GetTMax();
    const double h = std::max(std::abs(t1 - t0), 1.0) * 1e-6;
    const double a = std::max(t0, t - h), b = std::min(t1, t + h);
    MbVector3D da, db;
    curve.FirstDer(a, da);
    curve.FirstDer(b, db);
    return b > a ? (db - da) * (1.0 / (b - a)) : MbVector3D();
}
