#pragma once
// The objects of a part whose last build left the part a body (PartObject::MadeBody), in list
// order, and those of them that still keep it (RebuildCheckpoints.h). Through them a rebuild
// finds the bodies before the object it starts from, and their number, without walking the
// list: its cost follows the objects it builds, not the length of the part.
//
// The part keeps it up to date as objects join, leave or move in its list and as their results
// change (PartObject tells its part). Lookups by list index take a binary search; the part's
// index of an object is what orders them.
#include <cstddef>
#include <vector>

class PartObject;
class PartRebuildResult;

namespace model::rebuild {

class BodyMakers
{
public:
    explicit BodyMakers(const PartRebuildResult& part) : m_part(part) {}
    BodyMakers(const BodyMakers&) = delete;
    BodyMakers& operator=(const BodyMakers&) = delete;

    std::size_t Count() const { return m_makers.size(); }
    // How many of them lie before the list index.
    std::size_t CountBefore(std::size_t index) const;
    // The one of that number, counted from 0 in list order.
    PartObject& At(std::size_t number) const { return *m_makers[number]; }
    // Those that keep their body, in no particular order.
    const std::vector<PartObject*>& GetKeeping() const { return m_keeping; }

    // The part's side. Note takes the listed object as it is now: after it joined the list or
    // moved, and whenever its result changed. Forget lets it go before it leaves or moves.
    void Note(PartObject& object);
    void Forget(const PartObject& object);

private:
    const PartRebuildResult& m_part;
    std::vector<PartObject*> m_makers;
    std::vector<PartObject*> m_keeping;
};

} // namespace model::rebuild
