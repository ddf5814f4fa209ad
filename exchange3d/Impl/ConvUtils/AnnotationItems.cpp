#include "exchange3d/Impl/ConvUtils/AnnotationItems.h"

#include "exchange3d/Impl/ConvUtils/BodyItems.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "modelstore3d/BaseTechnicalDemand.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/IfAnnotationExport.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"

#include <algorithm>
#include <iterator>

namespace converters::utils {
namespace {

bool IsLegendCandidate(const PartObject& object)
{
    return std::ranges::find(legendObjectTypes, object.GetObjType()) !=
           std::end(legendObjectTypes);
}

// The legends (kinds 0 and 6) or designations (kind 8) of the part's objects, in list order.
void CollectObjectAnnotations(const IfComponent& component, MbeItemKindRequest kind,
                              eTextForm form, bool labels, std::vector<SPtr<MbItem>>& items)
{
    const bool legends = kind == MbeItemKindRequest::all || kind == MbeItemKindRequest::legends;
    const bool designations = kind == MbeItemKindRequest::designations;
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    if (!part || !(legends || designations))
        return;
    for (const SPtr<PartObject>& object : part->GetObjects()) {
        if (!object || object->IsExcluded())
            continue;
        const auto* feature = static_cast<const IfFeature*>(object.get());
        SPtr<const MbPMI> annotation;
        if (legends && IsLegendCandidate(*object))
            if (const auto* maker = QueryInterface<IfLegendMaker>(feature))
                annotation = maker->MakeLegend(component);
        if (designations)
            if (const auto* designation = QueryInterface<IfImportedDesignation>(feature))
                annotation = designation->ExportDesignation(form);
        if (annotation)
            items.push_back(MbItem::Annotation(std::move(annotation), ObjectAttributes(*object, labels)));
    }
}

} // namespace

SPtr<const MbPMI> MakeTechnicalDemandAnnotation(const BaseTechnicalDemand& demand)
{
    const TeBaseText& text = demand.GetText();
    if (text.IsEmpty())
        return nullptr;
    std::vector<MbTextLiteral> lines;
    for (std::size_t i = 0; i < text.GetLineCount(); ++i)
        lines.push_back({*text.GetLine(i),
                         MbPlacement3D(MbCartPoint3D(0, -demandLineStep * double(i + 1), 0))});
    const double bottom = -demandLineStep * (double(lines.size()) + 0.5);
    const MbCartPoint3D corners[] = {{0, 0, 0},
                                     {demandColumnWidth, 0, 0},
                                     {demandColumnWidth, bottom, 0},
                                     {0, bottom, 0}};
    std::vector<SPtr<const MbCurve3D>> frame;
    for (std::size_t i = 0; i < 4; ++i)
        frame.emplace_back(new MbLineSegment3D(corners[i], corners[(i + 1) % 4]));
    return SPtr<const MbPMI>(
        new MbPMI(MbeAnnotationKind::technicalDemand, std::move(lines), std::move(frame)));
}

void CollectAnnotationItems(const IfComponent& component, const D3Document* document,
                            MbeItemKindRequest kind, eTextForm form, bool labels,
                            std::vector<SPtr<MbItem>>& items)
{
    CollectObjectAnnotations(component, kind, form, labels, items);
    if (kind != MbeItemKindRequest::technicalDemands || !document)
        return;
    if (const BaseTechnicalDemand* demand = document->GetTechnicalDemand())
        if (SPtr<const MbPMI> annotation = MakeTechnicalDemandAnnotation(*demand))
            items.push_back(MbItem::Annotation(std::move(annotation), {}));
}

} // namespace converters::utils
