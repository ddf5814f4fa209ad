#pragma once
// Triangulation accuracy: which criteria are on (kind bits) and their values.
#include <cstddef>
#include <cstdint>

class reader;
class writer;

// Kind bits of a step data; the bits 16 and 32 ask for the same criteria as 1 and 2 where the
// triangulation is made for visualisation.
enum MbeStepType : std::uint8_t {
    ist_SpaceStep = 0x01,     // linear deviation (sag)
    ist_DeviationStep = 0x02, // angular deviation
    ist_MetricStep = 0x04,    // edge length
    ist_ParamStep = 0x10,
    ist_CollisionStep = 0x20
};

class MbStepData
{
public:
    MbStepData() = default;
    MbStepData(std::uint8_t kinds, double sag, double angle, double length,
               std::size_t maxCount = 0)
        : stepType(kinds), sag(sag), angle(angle), length(length), maxCount(maxCount)
    {
    }

    // Empty when it gives no usable criterion: no kind bit set, or every criterion that is set
    // has a value at or below eps.
    bool IsEmpty(double eps) const;

    friend bool operator==(const MbStepData&, const MbStepData&) = default;

    std::uint8_t stepType = 0;
    double sag = 0.0;    // linear deviation
    double angle = 0.0;  // angular deviation, radians
    double length = 0.0; // edge length
    std::size_t maxCount = 0;
    bool dualSeams = false;
};

// Kind byte, the three values, the count as 64 bits, the last flag. Reading leaves the value
// unchanged when the tape is or goes bad.
writer& operator<<(writer& out, const MbStepData& data);
reader& operator>>(reader& in, MbStepData& data);
