#include "history3d/Impl/UpdateSketch.h"

#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/InterfaceIds.h"
#include "partmodel3d/PartRebuildResult.h"

namespace undoredo::impl {

IfFeature* UndoUpdateSketch::FindLive(const AddFeatureParam& param, PartRebuildResult& part) const
{
    return part.GetComponent().FindObject(param.name, param.type, true, false);
}

bool UndoUpdateSketch::Handles(const IfFeature& feature) const
{
    return feature.QueryInterfaceCast(iid::IfSketch) != nullptr;
}

std::unique_ptr<UpdateFeatureBase>
UndoUpdateSketch::MakeTwin(const std::vector<SPtr<IfFeature>>& features) const
{
    return std::make_unique<UndoUpdateSketch>(GetLocation(), features);
}

} // namespace undoredo::impl
