#pragma once
// Undo record of features edited in place (their parameters, enabled state or owner): undo
// puts back the state from before the change, redo the state from before the undo. See
// UpdateFeatureBase.
#include "history3d/Impl/UpdateFeatureBase.h"

namespace undoredo::impl {

class UpdateFeature final : public UpdateFeatureBase
{
public:
    using UpdateFeatureBase::UpdateFeatureBase;

    bool Undo() override { return UndoWithTwin(); }
    // False, changing nothing, when the record was never undone.
    bool Redo() override { return RedoWithTwin(); }

private:
    std::unique_ptr<UpdateFeatureBase>
    MakeTwin(const std::vector<SPtr<IfFeature>>& features) const override;
};

} // namespace undoredo::impl
