#pragma once
// The password dialog of component sets (reading regimes) as the dialog factory makes it: the
// host's dialog, recorded in the host journal as "passwordDialog" with its kind (1 enter, 2
// protect, 3 remove the protection, 4 change) and the regime's name, never a password. The user's
// answer is scripted as "<result>" or "<result>|<password>" or "<result>|<password>|<new
// password>", the result being that of IfPasswordRequest::EDlgResult; no answer, or one that is
// not such a text, is a cancel.
#include "basekit/SPtr.h"
#include "filemodel/IfPasswordRequest.h"

namespace dialogs {

SPtr<IfPasswordRequest> CreatePasswordRequest();

} // namespace dialogs
