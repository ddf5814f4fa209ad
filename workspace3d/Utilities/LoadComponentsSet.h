#pragma once
// Switching a document to another of its component sets (reading regimes).
class D3Document;
class IfPasswordRequest;

namespace editor::utils {

// Makes the set at the index current: a set protected by a password opens only when the user
// gives it through the request (the password dialog of kind 1, logging in); the editor of the
// document, when it has one, may refuse the switch (BeginLoadComponentsSet) and hears that it
// happened (LoadComponentsSet). The document takes the changed document information as a whole.
// False, with nothing changed, without a request, for a refused password or switch, or an index
// out of range.
bool LoadComponentsSet(D3Document& document, int setIndex, IfPasswordRequest* request);

} // namespace editor::utils
