#pragma once
// The plate of the plate benchmarks: holes of radius 4 at a 20 mm pitch, ten to a row, through a
// 10 mm plate. geomix's benchmark (direct OCCT and geomix) and the model rebuild benchmark cut
// the same plate, so their figures compare.
#include <cstddef>
#include <utility>

struct PlateLayout
{
    static constexpr std::size_t columns = 10;
    static constexpr double pitch = 20.0;
    static constexpr double thickness = 10.0;
    static constexpr double holeRadius = 4.0;

    std::size_t holes;

    double Length() const { return columns * pitch; }
    double Width() const { return static_cast<double>((holes + columns - 1) / columns) * pitch; }
    std::pair<double, double> HoleCentre(std::size_t i) const
    {
        return {pitch * (0.5 + static_cast<double>(i % columns)),
                pitch * (0.5 + static_cast<double>(i / columns))};
    }
};
