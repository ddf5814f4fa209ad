#pragma once
// Undo record of an edited component array (or several): besides the array's own record, the
// set of copies it generated changes, so undo puts back the copies the edit removed (the same
// objects, with their ids, states and sources, each after the object that preceded it), deletes
// those the edit made, and then gives the array its record back, which places the copies again.
// Redo does the same with the state from before the undo.
//
// The stored copies are the objects themselves, kept alive (and their sources open) by the
// record, since a copy is an instance: its source is an open document, not a parameter that
// the record's store could hold.
#include "history3d/Impl/UpdateFeatureBase.h"

#include "partmodel3d/PartObject.h"

#include <vector>

namespace undoredo::impl {

class UpdateArrayComponents final : public UpdateFeatureBase
{
public:
    UpdateArrayComponents(const CommandLocation& location,
                          const std::vector<SPtr<IfFeature>>& features);

    // The arrays' records as UpdateFeatureBase keeps them, and their copies as they are now.
    void Snapshot() override;
    bool Undo() override { return UndoWithTwin(); }
    // False, changing nothing, when the record was never undone.
    bool Redo() override { return RedoWithTwin(); }

private:
    struct KeptCopy
    {
        SPtr<PartObject> copy;
        MbName after; // the object that preceded it in the list
        unsigned afterType = 0;
    };
    struct KeptArray
    {
        MbName name;
        unsigned type = 0;
        std::vector<KeptCopy> copies;
    };

    std::unique_ptr<UpdateFeatureBase>
    MakeTwin(const std::vector<SPtr<IfFeature>>& features) const override;
    bool Handles(const IfFeature& feature) const override;
    void AddRestoringActions(IfComponent& component, PartRebuildResult& part,
                             std::vector<controller::ModelActionPtr>& actions) override;

    std::vector<KeptArray> m_arrays;
};

} // namespace undoredo::impl
