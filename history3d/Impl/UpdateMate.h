#pragma once
// Undo record of an edited mate: the mate's record as it was, kept in the record's store with
// the part's variables (each mate stored at its own position, so two mates never share an
// entry), and the places of the assembly's components that the mate solver may move. Undo gives
// the mate its record back and puts back the places that differ; redo does the same with the
// state from before the undo.
#include "history3d/Impl/ComponentPlaces.h"
#include "history3d/Impl/UpdateFeatureBase.h"

#include "partmodel3d/IfFeature.h"

namespace undoredo::impl {

class UpdateMate final : public UpdateFeatureBase
{
public:
    // At the assembly's own component, before the mate changes; the places are those its mate
    // group keeps then. Stores the mate's state at once.
    UpdateMate(const CommandLocation& location, const SPtr<IfFeature>& mate,
               ComponentPlacesUtils places);

    bool Undo() override { return UndoWithTwin(); }
    // False, changing nothing, when the record was never undone.
    bool Redo() override { return RedoWithTwin(); }

private:
    std::unique_ptr<UpdateFeatureBase>
    MakeTwin(const std::vector<SPtr<IfFeature>>& features) const override;
    void AfterApplied(IfComponent& component) override;

    ComponentPlacesUtils m_places;
};

} // namespace undoredo::impl
