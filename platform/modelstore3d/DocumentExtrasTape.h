#pragma once
// What a document keeps beside its parts and embodiments, on a tape after its technical
// demands (from format extrasFormatVersion on): the vision state, vision name and mix-data flag
// of each embodiment other than the main one (by id, in order of ids), the geometry collections
// of the embodiments (CollectionsContainersManager) and the user data storages
// (UserLibDataStoragesMng). A file of an earlier format has none of them: its embodiments are
// no visions, it has no collections and no storages.
#include <cstdint>

#include "modelstore3d/DocumentFileResult.h"

class D3Document;
class reader;
class writer;

namespace d3doc::file {

// The first format that holds them.
inline constexpr std::uint32_t extrasFormatVersion = 6;

// Whether the document holds anything of them, which an earlier format would lose.
bool HoldsDocumentExtras(const D3Document& document);

void WriteDocumentExtras(writer& out, const D3Document& document);
// The same tape for a copy of one embodiment as the main part of a document of its own: no
// other embodiments, and the user data storages; collections are not carried over yet.
void WriteOneEmbodimentExtras(writer& out, const D3Document& document);
// Reads into a document whose embodiments are read; a collection of an embodiment the document
// does not have, an unknown embodiment id or a malformed part is refused.
Result ReadDocumentExtras(reader& in, D3Document& document);

} // namespace d3doc::file
