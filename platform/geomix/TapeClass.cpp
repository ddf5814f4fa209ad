#include "geomix/TapeClass.h"

#include "diagkit/Assert.h"

#include <map>
#include <mutex>

namespace {

struct Registry
{
    std::mutex mutex;
    std::map<std::string, const TapeClass*, std::less<>> classes;
};

// Made on the first registration, so it outlives every registered class (statics are destroyed
// in reverse order of construction).
Registry& GetRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

void TapeClass::Register()
{
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    const bool inserted = registry.classes.emplace(m_name, this).second;
    VX_ASSERT(inserted);
    m_registered = inserted;
}

TapeClass::~TapeClass()
{
    if (!m_registered)
        return;
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    registry.classes.erase(m_name);
}

const TapeClass* TapeClass::Find(std::string_view name)
{
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    const auto found = registry.classes.find(name);
    return found == registry.classes.end() ? nullptr : found->second;
}
