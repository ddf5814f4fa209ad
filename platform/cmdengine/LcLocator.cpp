#include "cmdengine/LcLocator.h"

#include "diagkit/Assert.h"

#include <map>

bool LcLocator::Locate(const LcInput& input, LcLocData& data) const
{
    data.cursor = input.cursor;
    data.object = input.object;
    data.component = input.component;
    data.point = input.point;
    return true;
}

namespace LcGlobalLocators {
namespace {
std::map<unsigned, std::shared_ptr<LcLocator>>& List()
{
    static std::map<unsigned, std::shared_ptr<LcLocator>> list;
    return list;
}
} // namespace

bool Add(std::shared_ptr<LcLocator> locator)
{
    if (!VX_ASSERT(locator))
        return false;
    const unsigned id = locator->GetId();
    const bool wasntAlreadyRegistred = List().emplace(id, std::move(locator)).second;
    return VX_ASSERT(wasntAlreadyRegistred);
}

std::shared_ptr<LcLocator> Find(unsigned id)
{
    const auto found = List().find(id);
    return found == List().end() ? nullptr : found->second;
}

bool Remove(unsigned id)
{
    return List().erase(id) != 0;
}
} // namespace LcGlobalLocators
