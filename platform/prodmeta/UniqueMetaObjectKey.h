#pragma once
// The key of an information object in a document's product metadata; 0 is no object.
#include <cstdint>

using UniqueMetaObjectKey = std::uint64_t;
