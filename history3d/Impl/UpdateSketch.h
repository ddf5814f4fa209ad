#pragma once
// Undo record of sketches edited in place. It finds its sketches through the component's own
// lookup by name and type and puts back only sketches; otherwise it works as UpdateFeature
// (see UpdateFeatureBase). Undo answers false when none of its sketches is left.
#include "history3d/Impl/UpdateFeatureBase.h"

namespace undoredo::impl {

class UndoUpdateSketch final : public UpdateFeatureBase
{
public:
    using UpdateFeatureBase::UpdateFeatureBase;

    bool Undo() override { return UndoWithTwin(); }
    bool Redo() override { return RedoWithTwin(); }

private:
    IfFeature* FindLive(const AddFeatureParam& param, PartRebuildResult& part) const override;
    bool Handles(const IfFeature& feature) const override;
    std::unique_ptr<UpdateFeatureBase>
    MakeTwin(const std::vector<SPtr<IfFeature>>& features) const override;
};

} // namespace undoredo::impl
