#pragma once
// Captions of the kernel's progress stages: what a long operation's progress shows while the
// kernel reads, writes or fits surfaces through points.
#include "geomix/exchange/ProgressStages.h"

#include <functional>

namespace converters::utils {

// A function that answers the caption of a progress text: a text of the kernel's own as it is,
// a stage by the library's resource text of it; null for a stage without caption. The caption
// lives until the function is called again or goes.
std::function<const wchar_t*(const IStrData&)> ProgressCaptionGetter();

} // namespace converters::utils
