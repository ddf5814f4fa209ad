#pragma once
// Isolation: the views show only the isolated (marked) objects. The tool is the draw filter the
// visual editor adds while the mode is on; a lock keeps one object isolated for its own life.
#include <memory>
#include <utility>

#include "partmodel3d/DrawFilter.h"
#include "partmodel3d/SequencingOfActions.h"
#include "workspace3d/Utilities/Marks/CompShellThreadsMarker.h"

class InsulationTool final : public CompShellThreadsMarker, public DrawFilter
{
public:
    // Objects of this interface are never drawn in isolation mode.
    static constexpr unsigned neverIsolatedInterface = 2339;
    // Objects of this interface (other than operations on a part's body) are drawn with their
    // component isolated as an entry of its own.
    static constexpr unsigned componentBoundInterface = 2009;

    explicit InsulationTool(IfComponent& top) : CompShellThreadsMarker(top) {}

    // Whether the drawing descends into the component: it is, or contains, an isolated one, or
    // it is the top.
    bool StartComponentFilter(const IfComponent& component) const;
    bool StartComponentFilter(const IfComponent& component) override
    {
        return std::as_const(*this).StartComponentFilter(component);
    }
    // Whether the object is drawn.
    bool Pass(const CompTrObject<const IfSomething>& object) const override;
};

// What a lock needs of the editor that isolates.
class IfInsulationHost
{
public:
    virtual ~IfInsulationHost() = default;
    virtual void Insulate(const CompTrObject<const IfSomething>& object) = 0;
    virtual void DeInsulate(const CompTrObject<const IfSomething>& object) = 0;
    virtual bool IsInsulated(const CompTrObject<const IfSomething>& object) const = 0;
};

// Isolates the object while it lives; the host must outlive it.
class InsulationLock final : public ISequencingOfActions
{
public:
    InsulationLock(const CompTrObject<IfSomething>& object, IfInsulationHost& host);
    ~InsulationLock() override;

private:
    IfInsulationHost& m_host;
    CompWrObject<IfSomething> m_object;
};

// Null for an empty object or one isolated already: there is nothing to undo then.
std::unique_ptr<InsulationLock> CreateInsulationLock(const CompTrObject<IfSomething>& object,
                                                     IfInsulationHost& host);
