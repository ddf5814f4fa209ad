#pragma once
// The menu commands that choose the automatic collection modes, and back. An edge mode above 2
// or a face mode above 6 has no command (0); a command that chooses no mode gives edge mode 3
// or face mode 7.
#include "partmodel3d/ChainModes.h"

namespace selection {

unsigned GetIdByEdgeMode(chain::AutoCollectEdgeMode mode);
chain::AutoCollectEdgeMode GetEdgeModeById(unsigned id);
unsigned GetIdByFaceMode(chain::AutoCollectFaceMode mode);
chain::AutoCollectFaceMode GetFaceModeById(unsigned id);

} // namespace selection
