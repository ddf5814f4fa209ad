#pragma once
// An instance of a part the assembly makes from what it holds itself (a body it built, a user
// object): it stands where its owner has it, for no shared content.
#include "geomix/exchange/ModelExchange.h"

#include <cstdint>

namespace converters {

class InPlaceInstance : public ItModelInstance
{
public:
    // No content is shared with another instance: 0, a misuse.
    std::uint32_t GetContentHash() const override;
    // The geometry lies where its owner has it: no placement of its own.
    bool GetPlacement(MbPlacement3D&) const override { return false; }
    bool IsAssemblyInstance() const override { return false; }
    bool IsEmpty() const override { return false; }
    SPtr<ItModelAssembly> GetAssembly() override { return nullptr; }
};

} // namespace converters
