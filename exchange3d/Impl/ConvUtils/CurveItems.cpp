#include "exchange3d/Impl/ConvUtils/CurveItems.h"

#include "exchange3d/Impl/ConvUtils/BodyItems.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/IfAnyPoint.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfLayered.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"

namespace converters::utils {

void CollectCurveAndPointItems(const IfComponent& component, MbeItemKindRequest kind,
                               std::vector<SPtr<MbItem>>& items)
{
    const bool curves = kind == MbeItemKindRequest::all || kind == MbeItemKindRequest::curves;
    const bool points = kind == MbeItemKindRequest::all || kind == MbeItemKindRequest::points;
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    if (!part || !(curves || points))
        return;
    for (const SPtr<PartObject>& object : part->GetObjects()) {
        if (!object || object->IsPredefined() || object->IsExcluded())
            continue;
        const auto* curve = curves ? QueryInterface<IfAnyCurve>(static_cast<const IfFeature*>(object.get())) : nullptr;
        const auto* point = points ? QueryInterface<IfAnyPoint>(static_cast<const IfFeature*>(object.get())) : nullptr;
        SPtr<const MbCurve3D> geometry = curve && curve->IsFinite() ? curve->GetCurve() : nullptr;
        if (!geometry && !point)
            continue;
        std::vector<SPtr<MbAttribute>> attributes = ObjectAttributes(*object);
        items.push_back(geometry ? MbItem::Curve(std::move(geometry), std::move(attributes))
                                 : MbItem::Point(point->GetCartPoint(), std::move(attributes)));
    }
}

} // namespace converters::utils
