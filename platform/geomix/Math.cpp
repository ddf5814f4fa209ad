#include "geomix/Math.h"

#include "geomix/VersionContainer.h"

#include <thread>

namespace Math {

std::uint32_t DefaultMathVersion()
{
    return currentMathVersion;
}

bool Multithreaded()
{
    return std::thread::hardware_concurrency() > 1;
}

} // namespace Math
