#pragma once
// What the demo reports of a part: its objects (name, kind, object type, build error code)
// and the mass-inertia figures of its body as built. Two reports are the same when their
// objects match exactly and their figures agree to a relative 1e-9.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "geomix/mass/InertiaProperties.h"

class PartRebuildResult;

namespace host3d {

struct ObjectLine
{
    std::wstring name;
    std::string className;
    unsigned objectType = 0;
    unsigned errorCode = 0;

    friend bool operator==(const ObjectLine&, const ObjectLine&) = default;
};

struct PartFigures
{
    std::vector<ObjectLine> objects;       // the part's objects after its system objects
    std::optional<InertiaProperties> body; // none when the part has no body
};

PartFigures Measure(const PartRebuildResult& part);
void Print(std::ostream& out, const PartFigures& figures);
bool Same(const PartFigures& a, const PartFigures& b);

} // namespace host3d
