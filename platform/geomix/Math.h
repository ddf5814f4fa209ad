#pragma once
// The kernel's tolerances and constants, chosen once for the whole system. Length tolerances sit
// at 1e-7, Open CASCADE's confusion tolerance, so that our checks agree with the geometry that
// OCCT computes; parameter tolerances at 1e-9, its parametric confusion. Angles are radians.
//
// The few values the kernel calls variables (`DoubleVariable`) are read through Get() or by
// conversion to double; the kernel keeps one value for every thread.
#include <cstdint>
#include <numbers>

namespace Math {

class DoubleVariable
{
public:
    constexpr explicit DoubleVariable(double value) : m_value(value) {}
    constexpr double Get() const { return m_value; }
    constexpr operator double() const { return m_value; }

private:
    double m_value;
};

// Lengths and coordinates closer than these are equal.
inline constexpr double region = 1e-7;
inline constexpr double lengthEpsilon = 1e-7;
inline constexpr double lengthRegion = 1e-7;
inline constexpr double metricRegion = 1e-7;
inline constexpr double metricPrecision = 1e-7;
inline constexpr double metricEpsilon = 1e-7;
inline constexpr double metricAccuracy = 1e-7;
inline constexpr double accuracy = 1e-7;
inline constexpr DoubleVariable LengthEps{1e-7};

// Wider nearness: a pick searches this far around a point; boxes that only touch within
// metricDelta overlap.
inline constexpr double metricNear = 1e-4;
inline constexpr double metricDelta = 1e-5;

// Curve and surface parameters closer than these are equal.
inline constexpr double paramEpsilon = 1e-9;
inline constexpr DoubleVariable paramRegion{1e-9};

// Directions whose angle is below these are parallel.
inline constexpr double angleRegion = 1e-8;
inline constexpr double angleEpsilon = 1e-8;
inline constexpr DoubleVariable AngleEps{1e-8};

// Model extent: no length, distance or radius is smaller than min or larger than max
// (a model is at most ten kilometres across in millimetres).
inline constexpr double minLength = 1e-6;
inline constexpr double maxLength = 1e7;
inline constexpr double minRadius = 1e-6;
inline constexpr double maxRadius = 1e7;

// Start value of minimum searches; large enough that its square is still finite.
inline constexpr double determinantMax = 1e100;

// Display tessellation: chordal deviation (model units) and angular deviation (radians, 10 deg).
inline constexpr DoubleVariable visualSag{0.05};
inline constexpr DoubleVariable deviateSag{std::numbers::pi / 18.0};

inline constexpr double PI2 = 2.0 * std::numbers::pi;
inline constexpr double DEGRAD = std::numbers::pi / 180.0; // degrees to radians
inline constexpr double DEGRADE = DEGRAD;
inline constexpr double RADDEG = 180.0 / std::numbers::pi; // radians to degrees

// The math version of the algorithms this kernel runs; stored with objects so that reading an
// old object can tell which rules made it (VersionContainer).
std::uint32_t DefaultMathVersion();

// Whether kernel loops may run in parallel: true on a machine with more than one hardware thread.
bool Multithreaded();

} // namespace Math
