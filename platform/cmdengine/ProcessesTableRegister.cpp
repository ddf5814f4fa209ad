#include "cmdengine/ProcessesTableRegister.h"

#include <algorithm>

bool ProcessesTable::AddPath(unsigned key, const Path& path)
{
    return m_paths.emplace(key, path).second;
}

namespace {
void AddOnce(std::vector<unsigned>& list, unsigned id)
{
    if (std::find(list.begin(), list.end(), id) == list.end())
        list.push_back(id);
}
} // namespace

void ProcessesTable::AddToMainsSubProcesses(unsigned key, const Path& path)
{
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        AddOnce(m_mainsSubProcesses[path[i]], path[i + 1]);
    // A path that stops short of its key names the process the key's command runs under.
    if (!path.empty() && path.back() != key)
        AddOnce(m_mainsSubProcesses[path.back()], key);
}

const ProcessesTable::Path* ProcessesTable::FindPath(unsigned key) const
{
    const auto found = m_paths.find(key);
    return found == m_paths.end() ? nullptr : &found->second;
}

ProcessesTableRegister& ProcessesTableRegister::Get()
{
    static ProcessesTableRegister instance;
    return instance;
}

void ProcessesTableRegister::Register(const ResourceModuleHandle& module,
                                      std::unique_ptr<ProcessesTable> table)
{
    m_tables[module.GetName()] = std::move(table);
}

bool ProcessesTableRegister::Unregister(const ResourceModuleHandle& module)
{
    return m_tables.erase(module.GetName()) != 0;
}

const ProcessesTable::MainsSubProcesses*
ProcessesTableRegister::GetMainsSubProcesses(const ResourceModuleHandle& module) const
{
    const auto found = m_tables.find(module.GetName());
    return found == m_tables.end() || !found->second ? nullptr
                                                     : &found->second->GetMainsSubProcesses();
}
