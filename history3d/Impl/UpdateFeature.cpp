#include "history3d/Impl/UpdateFeature.h"

namespace undoredo::impl {

std::unique_ptr<UpdateFeatureBase>
UpdateFeature::MakeTwin(const std::vector<SPtr<IfFeature>>& features) const
{
    return std::make_unique<UpdateFeature>(GetLocation(), features);
}

} // namespace undoredo::impl
