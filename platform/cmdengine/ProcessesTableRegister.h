#pragma once
// The table of allowed process paths and the register that keeps one per module.
//
// A path runs from a root main process down to a process; the table keys paths by process id.
// From the paths it derives each main process's ordered list of sub-processes: for each path, the
// id after each element joins that element's list, each id once, in the order the paths came; a
// path that does not end with its key places the key under the path's last process.
#include "textbank/ResourceModuleHandle.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class ProcessesTable
{
public:
    using Path = std::vector<unsigned>;
    using MainsSubProcesses = std::map<unsigned, std::vector<unsigned>>;

    // Inserts the path under the key; false, keeping the first path, when the key is there.
    bool AddPath(unsigned key, const Path& path);
    // Adds the path's steps to the lists of sub-processes.
    void AddToMainsSubProcesses(unsigned key, const Path& path);

    const Path* FindPath(unsigned key) const;
    std::size_t GetCount() const { return m_paths.size(); }
    const MainsSubProcesses& GetMainsSubProcesses() const { return m_mainsSubProcesses; }

private:
    std::unordered_map<unsigned, Path> m_paths;
    MainsSubProcesses m_mainsSubProcesses;
};

class ProcessesTableRegister
{
public:
    static ProcessesTableRegister& Get();

    // Keeps the module's table, replacing one registered before.
    void Register(const ResourceModuleHandle& module, std::unique_ptr<ProcessesTable> table);
    bool Unregister(const ResourceModuleHandle& module);
    // The module's lists of sub-processes; null when the module registered no table.
    const ProcessesTable::MainsSubProcesses*
    GetMainsSubProcesses(const ResourceModuleHandle& module) const;

private:
    std::map<std::wstring, std::unique_ptr<ProcessesTable>> m_tables;
};
