#pragma once
// The document information on a tape, after the document's extras (from format
// docInfoFormatVersion on): the reading regimes (a count, each regime's key and name), the
// current regime's index and the key of the next one, then the protections of the regimes (a
// count, each regime's key, the salt, the salted hash, the hash's iteration count and whether it
// is a system protection). Passwords are never written, only the salted PBKDF2 hashes the
// password holder keeps (PasswordHolder.h). A file of an earlier format has the regimes of a new
// document and no passwords.
#include <cstdint>

#include "modelstore3d/DocumentFileResult.h"

class VexlorDocInfo;
class reader;
class writer;

namespace d3doc::file {

inline constexpr std::uint32_t docInfoFormatVersion = 9;

// Whether the information holds anything that an earlier format would lose: regimes other than
// a new document's, or a password.
bool HoldsDocInfo(const VexlorDocInfo& info);

void WriteDocInfo(writer& out, const VexlorDocInfo& info);
// Replaces the information's regimes and protections only when all of them read; a protection
// of a regime the document does not have, a key used twice or an unusable hash is refused.
Result ReadDocInfo(reader& in, VexlorDocInfo& info);

} // namespace d3doc::file
