#pragma once
// Small utilities of the framework's processes: help ids, the filter that replaces commands by
// their similar commands while a process runs, and the captions of the properties-manager tabs.
#include <map>
#include <string>

class PrProcess;

// The first id, when not 0, becomes the process's help id; the second help id is the second, or
// the first when the second is 0.
void ApplyHelpIds(PrProcess& process, unsigned first, unsigned second);

class ISimularCommandFilter
{
public:
    virtual ~ISimularCommandFilter() = default;
    // Adds the pairs; a command already present keeps its similar command.
    virtual void AddCommands(const std::map<unsigned, unsigned>& commands) = 0;
    // Replaces the command by its similar command; false, leaving it, when it has none.
    virtual bool Substitute(unsigned& command) const = 0;
    virtual const std::map<unsigned, unsigned>& GetCommands() const = 0;
};

class DefaultSimularCommandFilter final : public ISimularCommandFilter
{
public:
    void AddCommands(const std::map<unsigned, unsigned>& commands) override;
    bool Substitute(unsigned& command) const override;
    const std::map<unsigned, unsigned>& GetCommands() const override { return m_commands; }

private:
    std::map<unsigned, unsigned> m_commands;
};

// The tab kinds of the properties manager, 0-33.
enum PropManagerTabNames : int {};

// The caption of the tab kind, from this library's resources; empty past kind 33.
std::wstring GetTabNameStr(PropManagerTabNames kind);
// The resource id of the caption of the tab kind; 0 past kind 33.
unsigned GetTabNameResId(PropManagerTabNames kind);
