#pragma once
// Undo records of the states of assembly instances.
//
// ComponentsAttribute keeps the instances a change concerns by their paths from the top
// component and, around each application of its attribute, swaps the placements of the
// assembly's components (ComponentPlacesUtils), so that undo and redo also bring back what the
// change moved. FixedComponents fixes or releases the instances the change named (only those
// whose state changed, so undo gives the opposite state); FlexedComponents gives each instance
// its new state on redo and the state it had before the change on undo (kept per instance
// when the record is made, state 2 included).
//
// SetInstancePlacement swaps the placements of the assembly's components (the places its mate
// group keeps, and the placed instance's own); LevelDependence swaps an instance's level
// dependence.
#include <cstdint>
#include <vector>

#include "geomix/ComponentPath.h"
#include "geomix/MbPlacement3D.h"
#include "history3d/Command.h"
#include "history3d/Impl/ComponentPlaces.h"
#include "partmodel3d/FlexibleParams.h"

class IfAssmComponent;
class IfComponent;

namespace undoredo::impl {

class ComponentsAttribute : public Command
{
public:
    // `places`: the assembly's places as they were before the change.
    ComponentsAttribute(const CommandLocation& location,
                        const std::vector<IfAssmComponent*>& instances,
                        ComponentPlacesUtils places);

    bool Redo() override { return Apply(true); }
    bool Undo() override { return Apply(false); }

protected:
    // The instances found again, each with its index among those the record was made with.
    virtual void ApplyAttribute(IfComponent& assembly,
                                const std::vector<std::pair<std::size_t, IfAssmComponent*>>& found,
                                bool redo) = 0;

private:
    bool Apply(bool redo);

    std::vector<ComponentPath> m_componentPaths;
    ComponentPlacesUtils m_places;
};

class FixedComponents final : public ComponentsAttribute
{
public:
    FixedComponents(const CommandLocation& location, const std::vector<IfAssmComponent*>& instances,
                    ComponentPlacesUtils places, bool fix);

private:
    void ApplyAttribute(IfComponent& assembly,
                        const std::vector<std::pair<std::size_t, IfAssmComponent*>>& found,
                        bool redo) override;

    bool m_fix;
};

class FlexedComponents final : public ComponentsAttribute
{
public:
    // Made before the change: each instance's state now is the one undo gives back.
    FlexedComponents(const CommandLocation& location, const std::vector<FlexibleParams>& params,
                     ComponentPlacesUtils places);

private:
    struct Entry
    {
        std::uint32_t state;
        std::uint32_t stateBefore;
        std::int64_t value;
        std::int64_t valueBefore;
    };

    void ApplyAttribute(IfComponent& assembly,
                        const std::vector<std::pair<std::size_t, IfAssmComponent*>>& found,
                        bool redo) override;

    std::vector<Entry> m_entries;
};

class SetInstancePlacement final : public Command
{
public:
    // At the assembly's own component, before the placement of the instance that inserts
    // `placed` changes.
    SetInstancePlacement(const CommandLocation& location, IfComponent& assembly,
                         const IfComponent& placed);

    bool Redo() override { return Swap(); }
    bool Undo() override { return Swap(); }

private:
    bool Swap();

    ComponentPlacesUtils m_places;
};

class LevelDependence final : public Command
{
public:
    // At the instance's component, before its level dependence changes.
    LevelDependence(const CommandLocation& location, const IfAssmComponent& instance);

    bool Redo() override { return Swap(); }
    bool Undo() override { return Swap(); }

private:
    bool Swap();

    std::uint8_t m_value;
};

} // namespace undoredo::impl
