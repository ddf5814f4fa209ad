#include "geomix/exchange/StepDataTune.h"

#include <algorithm>
#include <numbers>

bool StepDataTune(const MbCube& box, std::size_t maxCount, MbStepData& data)
{
    if (box.IsEmpty() || maxCount == 0)
        return false;
    const double radius = box.GetDiagonal() / 2.0;
    const double smallest =
        radius * std::numbers::pi * std::numbers::pi / (2.0 * static_cast<double>(maxCount));
    data.sag = std::max(data.sag, smallest);
    return true;
}
