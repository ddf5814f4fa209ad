#pragma once
// One entry of a change of flexibility: the instance, the state it gets (0 rigid, 1 flexible,
// 2 flexible as its source says) and a value carried with the state unchanged.
#include <cstdint>

class IfAssmComponent;

struct FlexibleParams
{
    IfAssmComponent* instance = nullptr;
    std::uint32_t state = 0;
    std::int64_t value = 0;
};
