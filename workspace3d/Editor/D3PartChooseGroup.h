#pragma once
// The objects a command has chosen under one choose index, and the bodies (shell threads) chosen
// whole. Members are marked chosen with the index in their components while they belong to the
// group (IfPickOut::Choose); Flush clears the marks, destruction leaves them. The shell-thread
// records hold the final number of a thread in its component's detail solid; Flush keeps them.
// UI thread only.
#include <vector>

#include "partmodel3d/ChooseIndex3D.h"
#include "workspace3d/Editor/D3EditorGroup.h"

class ShellThreadsGroup
{
public:
    struct ShellThreadsGroupData
    {
        unsigned number = 0;
        IfComponent* component = nullptr;
    };

    virtual ~ShellThreadsGroup() = default;

    // A record has this component and the final number of `number` in its detail solid.
    virtual bool IsShellThreadChosen(unsigned number, IfComponent* component) const;
    // Appends a record unless the thread is chosen already; true when one was added.
    bool AddShellThread(unsigned number, IfComponent* component);
    // Removes the last record of the thread; true when one was removed.
    bool RemoveShellThread(unsigned number, IfComponent* component);
    bool IsShellThreadListEmpty() const { return m_threads.empty(); }
    void DeleteShellThreads() { m_threads.clear(); }
    const std::vector<ShellThreadsGroupData>& ShellThreads() const { return m_threads; }

private:
    std::vector<ShellThreadsGroupData> m_threads;
};

class D3PartChooseGroup final : public D3EditorGroup, public ShellThreadsGroup
{
public:
    explicit D3PartChooseGroup(ChooseIndex3D index) : m_index(index) {}

    ChooseIndex3D GetChooseIndex() const { return m_index; }

    bool Add(const CompTrObject<IfSomething>& object) override;
    bool Detach(const CompTrObject<IfSomething>& object) override;
    void Flush() override;
    // The records first, then members that wrap the thread in a component the given one accepts.
    bool IsShellThreadChosen(unsigned number, IfComponent* component) const override;

private:
    void SetChooseFlag(const CompTrObject<IfSomething>& object, bool on) const;

    ChooseIndex3D m_index;
};
