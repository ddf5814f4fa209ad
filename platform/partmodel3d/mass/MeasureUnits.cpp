#include "partmodel3d/mass/MeasureUnits.h"

namespace {

using namespace meta::measure_units;

// The unit in grams and in millimetres; 0 for a value that names no unit.
double Grams(Mass mass)
{
    switch (mass) {
    case gram:
        return 1.0;
    case kilogram:
        return 1000.0;
    }
    return 0.0;
}

double Millimetres(Length length)
{
    switch (length) {
    case millimetre:
        return 1.0;
    case centimetre:
        return 10.0;
    case decimetre:
        return 100.0;
    case metre:
        return 1000.0;
    }
    return 0.0;
}

double Ratio(double from, double to) { return from > 0.0 && to > 0.0 ? from / to : 1.0; }

} // namespace

double GetMassKoefFromCurrentToNew(Mass current, Mass next)
{
    return Ratio(Grams(current), Grams(next));
}

double GetLengthKoefFromCurrentToNew(Length current, Length next)
{
    return Ratio(Millimetres(current), Millimetres(next));
}

double GetDensityKoefFromGbySM3(Length length, Mass mass)
{
    const double l = GetLengthKoefFromCurrentToNew(centimetre, length);
    return GetMassKoefFromCurrentToNew(gram, mass) / (l * l * l);
}
