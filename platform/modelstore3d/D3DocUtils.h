#pragma once
// The host's document services for 3D documents.
class D3Document;

namespace d3doc::utils {

// Writes the document to the named file (DocumentFile.h); on success the document takes that
// file name and is no longer changed. False for a null document or name, and when the file
// cannot be written, which leaves an existing file as it was. The two numbers and the flag are
// the host's writing parameters; this format has no use for them.
bool Save(D3Document* document, const wchar_t* fileName, int first, int second, bool flag);

} // namespace d3doc::utils
