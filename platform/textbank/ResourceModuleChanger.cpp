#include "textbank/ResourceModuleChanger.h"

#include <utility>

namespace {
// Per thread: a scope switched on the UI thread must not redirect a worker's lookups.
thread_local ResourceModuleHandle t_current;
} // namespace

ResourceModuleChanger::ResourceModuleChanger(const ResourceModuleHandle& module)
    : m_previous(std::exchange(t_current, module))
{
}

ResourceModuleChanger::~ResourceModuleChanger()
{
    t_current = std::move(m_previous);
}

const ResourceModuleHandle& ResourceModuleChanger::Current()
{
    return t_current;
}
