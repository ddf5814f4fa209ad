#pragma once
// What the tests' library registers at load, as a command library does: the extrusion command
// 64991, a probe command 64992 (and 64997 under the nested main process 64996), 64993 whose
// factory makes nothing, 64994 registered with the factory of a tabbed process. 64995 is listed
// in the path table and registered by nobody.
#include "cmdengine/PrProcess.h"

#include <vector>

namespace cmdframe3d_tests {

// A command that notes what it started on.
class ProbeCommand final : public PrProcess
{
public:
    ProbeCommand(PrProcess* parent, unsigned id, const LcLocData* start);

    SPtr<IfSomething> startObject;
    static std::vector<unsigned>& Made();
};

} // namespace cmdframe3d_tests
