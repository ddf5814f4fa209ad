#pragma once
// A locator turns a person's input in a view (the cursor, and what lies under it) into the
// locator data a process receives. Processes hold lists of locators; shared locators live in the
// global list, keyed by the id each locator answers (GetId), never by the id it was asked for.
#include "cmdengine/LcLocData.h"

#include <memory>

// One input as the view gives it: the cursor point and, when the view found one, the object under
// it with its component and the 3D point hit.
struct LcInput
{
    MbCartPoint cursor;
    SPtr<IfSomething> object;
    SPtr<IfSomething> component;
    std::optional<MbCartPoint3D> point;
};

class LcLocator
{
public:
    explicit LcLocator(unsigned id) : m_id(id) {}
    virtual ~LcLocator() = default;
    unsigned GetId() const { return m_id; }

    // Fills the data for the input; false when the locator takes nothing from it. The plain
    // locator takes the cursor, the object, its component and the point as they are.
    virtual bool Locate(const LcInput& input, LcLocData& data) const;

private:
    unsigned m_id;
};

// The global locator list.
namespace LcGlobalLocators {
// Adds the locator under the id it answers; false, with the list unchanged, when a locator with
// that id is there already or the locator is null.
bool Add(std::shared_ptr<LcLocator> locator);
// The locator answering the id; null when none does.
std::shared_ptr<LcLocator> Find(unsigned id);
// Removes the locator answering the id; false when none does.
bool Remove(unsigned id);
} // namespace LcGlobalLocators
