#pragma once
// A body as the kernel's own text (OCCT's BRep), for objects that keep their geometry instead of
// building it: what an import brings has no history to rebuild it from.
#include "basekit/SPtr.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbResultType.h"
#include "geomix/naming/MbNameMaker.h"
#include "geomix/topology/MbSolid.h"

#include <string>
#include <vector>

namespace geomix::exchange {

// The text of the body's shape; false when the kernel cannot write it.
bool WriteSolidText(const MbSolid& solid, std::string& text);

// The body of a text, its faces and edges named by the name maker in the text's order, so the
// same text and main name give the same names whenever it is read. rt_ParameterError for a
// text that holds no faces or cannot be read.
MbResultType ReadSolidText(const std::string& text, const MbNameMaker& names,
                           SPtr<MbSolid>& result);
// The same, its faces keeping the given names (in the text's order; an empty one is made by the
// name maker). rt_ParameterError also when the count of names differs from the faces'.
MbResultType ReadSolidText(const std::string& text, const MbNameMaker& names,
                           std::vector<MbName> faceNames, SPtr<MbSolid>& result);
// The same body placed: its own global frame brought onto `placement` (a rigid move, kept as
// the shape's location: nothing of the geometry is copied). rt_ParameterError also for a
// placement that is none of the model extent.
MbResultType ReadSolidText(const std::string& text, const MbPlacement3D& placement,
                           const MbNameMaker& names, SPtr<MbSolid>& result);

} // namespace geomix::exchange
