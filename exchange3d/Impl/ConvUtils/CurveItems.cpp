#include "exchange3d/Impl/ConvUtils/CurveItems.h"

#include "exchange3d/Impl/ConvUtils/BodyItems.h"
#include "geomix/MbPointFrame.h"
#include "geomix/curves/MbWireFrame.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/IfAnyPoint.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfLayered.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"
#include "profilemodel3d/SketchProfile.h"
#include "profilemodel3d/SketchRecord.h"

namespace converters::utils {
namespace {
// Each segment of the sketch on its plane; a sketch whose record holds no plane or no readable
// segments gives nothing.
void AppendSketch(const PartObject& sketch, bool labels, std::vector<SPtr<MbItem>>& items)
{
    const MbPlacement3D* plane = model::sketch::GetPlacement(sketch.GetRecord());
    const auto segments = model::sketch::GetSegments(sketch.GetRecord());
    if (!plane || !segments)
        return;
    for (const SketchSegment& segment : *segments)
        items.push_back(MbItem::Curve(MakeSketchCurve(*plane, segment), ObjectAttributes(sketch, labels)));
}
} // namespace

void CollectCurveAndPointItems(const IfComponent& component, MbeItemKindRequest kind, bool labels,
                               std::vector<SPtr<MbItem>>& items)
{
    const bool curves = kind == MbeItemKindRequest::all || kind == MbeItemKindRequest::curves;
    const bool points = kind == MbeItemKindRequest::all || kind == MbeItemKindRequest::points;
    const bool sketches =
        kind == MbeItemKindRequest::all || kind == MbeItemKindRequest::planarItems;
    const bool meshes = kind == MbeItemKindRequest::all || kind == MbeItemKindRequest::meshes;
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    if (!part || !(curves || points || sketches || meshes))
        return;
    for (const SPtr<PartObject>& object : part->GetObjects()) {
        if (!object || object->IsPredefined() || object->IsExcluded())
            continue;
        if (object->GetKind().kind == model::sketch::kind) {
            if (sketches)
                AppendSketch(*object, labels, items);
            continue;
        }
        const MbRefItem* result = object->GetResult().geometry.get();
        if (auto* mesh = dynamic_cast<const MbMesh*>(result)) {
            if (meshes)
                items.push_back(
                    MbItem::Mesh(SPtr<const MbMesh>(mesh), ObjectAttributes(*object, labels)));
            continue;
        }
        // Sets of points and of curves go as their members, each an item of the object.
        if (auto* frame = dynamic_cast<const MbPointFrame*>(result);
            frame && frame->GetPointsCount() > 1) {
            for (const MbCartPoint3D& point : points ? frame->GetPoints()
                                                     : std::vector<MbCartPoint3D>())
                items.push_back(MbItem::Point(point, ObjectAttributes(*object, labels)));
            continue;
        }
        if (auto* wire = dynamic_cast<const MbWireFrame*>(result);
            wire && wire->GetEdgesCount() > 1) {
            for (std::size_t i = 0; curves && i < wire->GetEdgesCount(); ++i)
                if (wire->GetCurve(i).IsBounded())
                    items.push_back(MbItem::Curve(SPtr<const MbCurve3D>(&wire->GetCurve(i)),
                                                  ObjectAttributes(*object, labels)));
            continue;
        }
        const auto* curve = curves ? QueryInterface<IfAnyCurve>(static_cast<const IfFeature*>(object.get())) : nullptr;
        const auto* point = points ? QueryInterface<IfAnyPoint>(static_cast<const IfFeature*>(object.get())) : nullptr;
        SPtr<const MbCurve3D> geometry = curve && curve->IsFinite() ? curve->GetCurve() : nullptr;
        if (!geometry && !point)
            continue;
        std::vector<SPtr<MbAttribute>> attributes = ObjectAttributes(*object, labels);
        items.push_back(geometry ? MbItem::Curve(std::move(geometry), std::move(attributes))
                                 : MbItem::Point(point->GetCartPoint(), std::move(attributes)));
    }
}

} // namespace converters::utils
