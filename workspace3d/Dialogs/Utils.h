#pragma once
// Texts that the 3D dialogs and messages build from model data.
#include <string_view>

#include "basekit/FDPArray.h"
#include "basekit/OldString.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/WarningsArray.h"

namespace dialogs::utils {

// Appends to `text`, which it does not clear: the name, " - " after a name that is not empty,
// then every warning's text in order, each closed by ". ", or by a single space when the text
// so far already ends with a full stop.
void GetWarningsText(std::wstring_view name, old::string& text, const WarningsArray& warnings);

// Replaces `text` by the warnings of the features, in array order: for each feature with
// warnings, its name and its warnings (each only once) as GetWarningsText writes them. A null
// entry is reported ("(obj)") and skipped. Whether any text was written.
bool GetFeaturesWarningsText(const FDPArray<IfFeature>& features, old::string& text);

// Shows the save-as options of a part (detail) or an assembly: the host's dialog, recorded in
// the host journal as "saveAsOptions" ("detail" or "assembly") and answered by the user ("1"
// accepts; no answer is a cancel). The open/save menu command is forgotten first
// (opensave::SetMenuCommand(0)). Whether the options were accepted.
bool SetSaveAsDetailOptions(bool detail);

} // namespace dialogs::utils
