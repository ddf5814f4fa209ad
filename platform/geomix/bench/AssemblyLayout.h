#pragma once
// The assembly of the STEP export benchmarks: ten parts, each a cube of its own size, placed by
// the given number of instances in a row. geomix's benchmark writes it with OCCT directly (the
// baseline) and the exchange library's benchmark exports the same model of ours, so their
// figures compare.
#include <cstddef>

struct AssemblyLayout
{
    static constexpr std::size_t parts = 10;

    std::size_t instances;

    static double PartSize(std::size_t part) { return 10.0 + static_cast<double>(part); }
    static std::size_t PartOf(std::size_t instance) { return instance % parts; }
    static double OffsetX(std::size_t instance) { return 30.0 * static_cast<double>(instance); }
};
