#pragma once
// Stamps of a component's part: numbers that go up when something the views and caches follow
// changes, so a holder of an old stamp knows to look again. The geometry stamp follows what the
// part hands out as geometry besides its objects (its geometry collections).
#include <cstdint>

class CompStampCounter
{
public:
    std::uint64_t GetGeom() const { return m_geom; }
    void IncrementGeom() { ++m_geom; }

private:
    std::uint64_t m_geom = 0;
};
