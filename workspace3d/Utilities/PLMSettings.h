#pragma once
// Which product-data attributes a document makes available, in one process-wide table keyed by
// the document's key (the text form of its unique meta-object key). Reading never creates an
// entry: a key without one reads as the defaults (nothing available, no lists). Writing goes
// through the reference that SetPLMSettings hands out, which creates the entry from the defaults
// first. Entries are never removed. UI thread only; the table itself is not locked.
#include <string>
#include <vector>

namespace PLM {

struct PLMFlagPair
{
    bool available = false; // the attribute is shown
    bool readOnly = false;  // shown, but cannot be changed
};

class PLMSettings
{
public:
    PLMFlagPair status;
    PLMFlagPair changes;
    PLMFlagPair composition;
    PLMFlagPair version;
    PLMFlagPair author;
    PLMFlagPair blocked;
    PLMFlagPair session;
    PLMFlagPair accessLevel;
    PLMFlagPair condition;

    // The values offered for choice; the author, blocked and session texts have none.
    std::vector<std::wstring> versionValues;
    std::vector<std::wstring> accessLevelValues;
    std::vector<std::wstring> conditionValues;

    // The document's settings, or the defaults for an empty or unknown key.
    static const PLMSettings& GetPLMSettings(const std::wstring& documentKey);
    // The document's settings for writing; for an empty key the scratch record of SetEmptyValues.
    static PLMSettings& SetPLMSettings(const std::wstring& documentKey);
    static const PLMSettings& GetDefaultValues();
    // A scratch record that no reader sees, emptied each time it is handed out, so that a
    // caller never finds what another one wrote under an empty key.
    static PLMSettings& SetEmptyValues();

    // Whether any attribute but the composition is available; read-only marks do not count.
    bool IsPLMAvailability() const;
};

} // namespace PLM
