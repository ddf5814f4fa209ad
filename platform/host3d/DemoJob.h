#pragma once
// The job "demo": builds the bracket (Bracket.h), prints its figures, saves it in the document
// file format, opens the saved file (which rebuilds the part from its records), prints the
// figures again and checks that they are the same. Figures go to `out`, failures to `err`.
#include <iosfwd>
#include <string>

namespace host3d {

// 0 on success; 1 when the figures differ; 2 when a step fails.
int RunDemo(const std::wstring& fileName, std::ostream& out, std::ostream& err);

} // namespace host3d
