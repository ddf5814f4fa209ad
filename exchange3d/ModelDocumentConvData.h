#pragma once
// Conversion data of the model document as a whole: its length units.
#include <cstdint>

namespace converters {
class ModelDocumentConvData
{
public:
    enum MbeModelLengthUnits : std::int32_t { Mm = 0, Cm = 1, Dm = 2, Meter = 3 };

    MbeModelLengthUnits GetLengthUnits() const { return m_lengthUnits; }
    void SetLengthUnits(MbeModelLengthUnits units) { m_lengthUnits = units; }

private:
    MbeModelLengthUnits m_lengthUnits = Mm;
};

// Millimetres per unit: 1, 10, 100, 1000; an unknown unit asserts and gives 1.
double UnitDelimiter(ModelDocumentConvData::MbeModelLengthUnits units);
} // namespace converters
