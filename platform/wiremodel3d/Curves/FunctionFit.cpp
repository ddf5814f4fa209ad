#include "wiremodel3d/Curves/FunctionFit.h"

#include "datummodel3d/BuildErrors.h"

#include <vector>

namespace model::curve {

unsigned FitToFunction(const PointFunction& function, double t1, double t2, double tolerance,
                       SPtr<MbNurbs3D>& curve)
{
    curve.reset();
    for (std::size_t samples = 64; samples <= 8192; samples *= 2) {
        std::vector<MbCartPoint3D> points(samples + 1);
        std::vector<double> parameters(samples + 1);
        for (std::size_t i = 0; i <= samples; ++i) {
            parameters[i] = t1 + (t2 - t1) * static_cast<double>(i) / static_cast<double>(samples);
            if (!function(parameters[i], points[i]))
                return builderr::LawFailed;
        }
        SPtr<MbNurbs3D> fitted;
        if (MbNurbs3D::CreateFitted(points, parameters, tolerance, fitted) != rt_Success)
            continue;
        bool within = true;
        for (std::size_t i = 0; i < samples && within; ++i) {
            const double t = 0.5 * (parameters[i] + parameters[i + 1]);
            MbCartPoint3D expected, actual;
            if (!function(t, expected))
                return builderr::LawFailed;
            fitted->PointOn(t, actual);
            within = actual.DistanceToPoint(expected) <= tolerance;
        }
        if (within) {
            curve = fitted;
            return builderr::None;
        }
    }
    return builderr::ToleranceNotReached;
}

} // namespace model::curve
