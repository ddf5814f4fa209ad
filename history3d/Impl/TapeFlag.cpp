#include "history3d/Impl/TapeFlag.h"

#include "geomix/Reader.h"
#include "geomix/VersionContainer.h"

#include <cstdint>

namespace undoredo::impl {

bool ReadFlag(reader& in)
{
    if (!IsVersion16bit(in.MathVersion()))
        return in.readBool();
    std::uint16_t flag = 0;
    in >> flag;
    return flag != 0;
}

} // namespace undoredo::impl
