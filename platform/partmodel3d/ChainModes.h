#pragma once
// The modes of the model's automatic chain collection: how a pick of an edge grows into a piece
// or a chain of edges, and a pick of a face into a set of faces. The system stores and compares
// only their numbers: piece modes 0 (pieces of edges) and 1 (whole edges), edge modes 0 to 2,
// face modes 0 to 6.
#include <cstdint>

namespace chain {

enum AutoCollectPieceMode : std::uint32_t {};
enum AutoCollectEdgeMode : std::uint32_t {};
enum AutoCollectFaceMode : std::uint32_t {};

} // namespace chain
