#pragma once
// Undo record of a change of the exclusion states of a part's features (0 inherits the state
// of the owning folder, 1 included, 2 excluded). Made before the change, it notes the features
// the change concerns (as its notification names them) whose state differs from the state the
// change sets; its snapshot, taken after the change, keeps only the features that reached that
// state, so undo and redo touch exactly the features the change moved, and a feature that was
// already in the target state stays as it is.
//
// Features are kept by name and type and found again at each run; one that is gone is passed
// over. Undo and redo set the three states in one locked step.
#include "history3d/Command.h"

#include "geomix/MbName.h"

#include <cstdint>
#include <map>
#include <vector>

class IfFeature;

namespace undoredo::impl {

class ExcludeFeatures final : public Command
{
public:
    ExcludeFeatures(const CommandLocation& location, std::uint8_t target,
                    const std::vector<IfFeature*>& features);

    // Notes the state each noted feature has now, or forgets the feature when the change did
    // not bring it to the target state.
    void Snapshot() override;
    bool Redo() override { return Apply(true); }
    bool Undo() override { return Apply(false); }

private:
    // A state as noted: 0x100 plus the state; 0 while not noted.
    struct Noted
    {
        unsigned type = 0;
        std::uint16_t before = 0;
        std::uint16_t after = 0;
    };

    struct ByIds
    {
        bool operator()(const MbName& a, const MbName& b) const { return a.Ids() < b.Ids(); }
    };

    bool Apply(bool redo);

    std::map<MbName, Noted, ByIds> m_features;
    std::uint8_t m_target;
};

} // namespace undoredo::impl
