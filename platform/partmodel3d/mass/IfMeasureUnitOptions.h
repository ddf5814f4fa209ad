#pragma once
// A component's measure units of mass-inertia data (interface 2004): the units its mass-inertia
// values are shown and given in. A top component keeps its own (millimetre and gram at first, as
// the model's lengths are); a component an instance inserts answers those of its source.
#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"
#include "partmodel3d/mass/MeasureUnits.h"

class IfMeasureUnitOptions : public IBaseIf
{
public:
    static constexpr unsigned InterfaceId = iid::IfMeasureUnitOptions;

    virtual meta::measure_units::Length GetLengthUnits() const = 0;
    virtual meta::measure_units::Mass GetMassUnits() const = 0;
    virtual void SetUnits(meta::measure_units::Length length, meta::measure_units::Mass mass) = 0;

protected:
    ~IfMeasureUnitOptions() override = default;
};
