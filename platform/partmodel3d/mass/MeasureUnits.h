#pragma once
// The measure units of mass-inertia data, with the host's fixed values, and the factors that take
// a value from one unit to another. Material densities of the reference book are in g/cm3.
namespace meta::measure_units {

enum Length : int { millimetre = 0, centimetre = 1, decimetre = 2, metre = 3 };
enum Mass : int { gram = 0, kilogram = 1 };

} // namespace meta::measure_units

// A mass given in `current` times the factor is the mass in `next`; 1 for an unknown unit.
double GetMassKoefFromCurrentToNew(meta::measure_units::Mass current,
                                   meta::measure_units::Mass next);
// A length given in `current` times the factor is the length in `next`; 1 for an unknown unit.
double GetLengthKoefFromCurrentToNew(meta::measure_units::Length current,
                                     meta::measure_units::Length next);
// A density in g/cm3 times the factor is the density in mass / length^3 of the given units.
double GetDensityKoefFromGbySM3(meta::measure_units::Length length,
                                meta::measure_units::Mass mass);
