#include "workspace3d/Windows/ProcessIds.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using Range = std::pair<unsigned, unsigned>;

template <std::size_t N>
bool InRanges(const Range (&ranges)[N], unsigned id)
{
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [id](const auto& r) { return id >= r.first && id <= r.second; });
}

} // namespace

bool IsServiceProcessId(unsigned id)
{
    static constexpr Range ids[]{
        {2411, 2411},   {2418, 2419},   {5733, 5733},   {5752, 5752},   {5758, 5758},
        {5772, 6047},   {6052, 6067},   {6090, 6091},   {6101, 6101},   {7034, 7035},
        {7171, 7171},   {7178, 7178},   {7180, 7180},   {7979, 7979},   {7999, 7999},
        {8253, 8253},   {9435, 9436},   {15001, 15001}, {15134, 15134}, {16544, 16544},
        {57634, 57635}, {57637, 57637},
    };
    return InRanges(ids, id);
}

bool IsActiveProcessCommandId(unsigned id)
{
    static constexpr Range ids[]{
        {2420, 2420},   {8964, 8964},   {8966, 8966},   {9435, 9435},   {10353, 10354},
        {10358, 10358}, {10377, 10705}, {10858, 10859}, {10868, 10868}, {62201, 62202},
        {62222, 62222}, {62321, 62321}, {62326, 62326}, {63698, 63698}, {63700, 63999},
        {62338, 62341},
    };
    return InRanges(ids, id);
}

bool IsTransparentProcessId(unsigned id)
{
    static constexpr unsigned ids[]{2411, 2418, 2419, 10790, 62338, 62339, 62340, 62341, 5753, 7982};
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}
