#pragma once
// A non-uniform rational B-spline curve: the spline objects' curve. Made through points
// (interpolation, optionally closed and with end tangents), from poles and weights, or by
// smoothing points within a tolerance. Parametrised as OCCT makes it; its length is measured
// when first asked for (NaN when the kernel cannot measure it).
#include "basekit/SPtr.h"
#include "geomix/MbResultType.h"
#include "geomix/curves/MbCurve3D.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class MbNurbs3D : public MbCurve3D
{
public:
    ~MbNurbs3D() override;

    // Through the points in their order (at least 2, none twice in a row; closed: at least 3, the
    // curve returns to the first point smoothly). Tangents, when given, set the directions at
    // the ends (not for a closed curve). rt_ParameterError for too few points, a point outside
    // the model extent, coincident neighbours or a zero tangent; rt_Error when OCCT fails.
    static MbResultType CreateThrough(const std::vector<MbCartPoint3D>& points, bool closed,
                                      const MbVector3D* startTangent, const MbVector3D* endTangent,
                                      SPtr<MbNurbs3D>& result);
    // Through the points with a tangent at each point that has one (one entry per point, empty
    // for a free point), its length scaling the curve's speed there; closed as CreateThrough.
    // rt_ParameterError as CreateThrough, for entries not one per point or a zero tangent.
    static MbResultType CreateThroughTangents(const std::vector<MbCartPoint3D>& points,
                                              bool closed,
                                              const std::vector<std::optional<MbVector3D>>& tangents,
                                              SPtr<MbNurbs3D>& result);
    // The curve of the poles and weights (weights empty: all 1; else one per pole, each > 0) of
    // the degree (1 to 25, below the count of poles), clamped at its ends, or periodic when
    // closed.
    static MbResultType CreateByPoles(const std::vector<MbCartPoint3D>& poles,
                                      const std::vector<double>& weights, int degree, bool closed,
                                      SPtr<MbNurbs3D>& result);
    // A smooth curve near the points (degree 3 to 8), within `tolerance` of each; `deviation`
    // is the largest distance of a point from the curve. rt_Error when OCCT cannot reach the
    // tolerance (deviation then tells how far it got).
    static MbResultType CreateSmoothed(const std::vector<MbCartPoint3D>& points, double tolerance,
                                       SPtr<MbNurbs3D>& result, double& deviation);

    // A smooth curve through the points at the given parameters (increasing, one per point),
    // within `tolerance` of each (degree 3 to 8); rt_Error when OCCT cannot reach it.
    static MbResultType CreateFitted(const std::vector<MbCartPoint3D>& points,
                                     const std::vector<double>& parameters, double tolerance,
                                     SPtr<MbNurbs3D>& result);
    // The curve of its data as GetData gives it: poles, weights, knots with their
    // multiplicities, degree, periodic. rt_ParameterError for data that make no curve.
    struct Data
    {
        std::vector<MbCartPoint3D> poles;
        std::vector<double> weights, knots;
        std::vector<int> multiplicities;
        int degree = 0;
        bool periodic = false;
    };
    static MbResultType CreateFromData(const Data& data, SPtr<MbNurbs3D>& result);
    // Any curve OCCT has a curve for, as NURBS (exact for segments, arcs and NURBS).
    static MbResultType CreateFromCurve(const MbCurve3D& curve, SPtr<MbNurbs3D>& result);
    Data GetData() const;

    double GetTMin() const override;
    double GetTMax() const override;
    void PointOn(double t, MbCartPoint3D& point) const override;
    void FirstDer(double t, MbVector3D& derivative) const override;
    double GetLength() const override;
    bool IsClosed() const override;

    std::size_t GetPolesCount() const;
    int GetDegree() const;
    MbCartPoint3D GetPole(std::size_t index) const;

    // What geomix's operations hand to OCCT (defined inside geomix only).
    struct Impl;
    const Impl& GetImpl() const { return *m_impl; }

private:
    explicit MbNurbs3D(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
    mutable std::once_flag m_measured;
    mutable double m_length = 0.0;
};
