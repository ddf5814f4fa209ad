#pragma once
// The host's document services for 3D documents.
#include <cstdint>
#include <string>

class D3Document;

namespace d3doc::utils {

// Writes the document to the named file (DocumentFile.h); on success the document takes that
// file name and is no longer changed nor new. False for a null document or name, and when the
// file cannot be written, which leaves an existing file as it was. The two numbers and the flag
// are the host's writing parameters; this format has no use for them.
bool Save(D3Document* document, const wchar_t* fileName, int first, int second, bool flag);
// The same in the given format of the document file (DocumentFile.h): an earlier one writes
// what an earlier release reads, or is refused when the document holds what it cannot keep.
// The failure's text for the user is written to `error` when given.
bool Save(D3Document* document, const wchar_t* fileName, std::uint32_t formatVersion,
          std::wstring* error);

} // namespace d3doc::utils
