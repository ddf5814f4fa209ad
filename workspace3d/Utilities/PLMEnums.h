#pragma once
// The product-data states of a model object, as the product-data system numbers them. The values
// pass through unchanged, without a range check; 0 means the state is not set.
#include <cstdint>

enum PLMStatusEnum : std::int32_t {
    plmStatusNotSet = 0,
};

enum PLMChangesEnum : std::int32_t {
    plmChangesNotSet = 0,
};

enum PLMCompositionEnum : std::int32_t {
    plmCompositionNotSet = 0,
};
