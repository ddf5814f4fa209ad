#include "history3d/Impl/AddFeatureParam.h"

#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfRefObject.h"
#include "partmodel3d/PartRebuildResult.h"

namespace undoredo::impl {

AddFeatureParam::AddFeatureParam(IfComponent* component, IfFeature* object)
{
    const IfRefObject* named = QueryInterface<IfRefObject>(object);
    if (!named)
        return;
    name = named->GetId();
    type = named->GetObjType();
    const PartRebuildResult* part = component ? component->ReturnPartRebuildResult() : nullptr;
    if (!part)
        return;
    const PartObject* partObject = GetPartObject(object);
    std::size_t position = partObject ? part->GetIndex(*partObject) : PartRebuildResult::npos;
    if (position == PartRebuildResult::npos)
        position = part->GetCountObject();
    index = static_cast<std::int32_t>(position) - 1;
}

AddFeatureParam::~AddFeatureParam() = default;

void AddFeatureParam::Release()
{
    m_readingObj = nullptr;
}

} // namespace undoredo::impl
