#include "exchange3d/Impl/ConvUtils/ImportedObjects.h"

#include "exchange3d/Impl/ConvUtils/BodyItems.h"
#include "exchange3d/Impl/ConvUtils/ConvAttrs.h"
#include "exchange3d/Impl/ConvUtils/ImportedAttributes.h"
#include "featuremodel3d/ImportedBodyRecord.h"
#include "modelctl3d/Feature.h"
#include "modelctl3d/ModelAction.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfLayered.h"
#include "partmodel3d/LayersInfo.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/mass/MaterialProperties.h"
#include "partmodel3d/props/ObjectProperties.h"
#include "wiremodel3d/Curves/UnhistoriedCurveKind.h"

#include <map>
#include <optional>

namespace converters::utils {
namespace {
void ApplyNameAndLayer(PartObject& object, const std::vector<SPtr<MbAttribute>>& attributes,
                       MdLayersManager& layers, bool makeLayers)
{
    // The identifier an export of ours gave the item names it; else the file's name.
    std::wstring name;
    for (const SPtr<MbAttribute>& attribute : attributes)
        if (attribute && attribute->AttributeType() == MbeAttributeType::at_StringAttribute)
            if (auto* text = static_cast<const MbStringAttribute*>(attribute.get());
                text->GetPrompt() == itemIdentifierKey)
                name = text->GetValue();
    if (const auto* given = FindAttribute<MbNameAttribute>(attributes, MbeAttributeType::at_Name);
        name.empty() && given)
        name = given->GetName();
    if (std::wstring clean = CleanExchangeName(name); !clean.empty())
        object.SetUserName(std::move(clean));
    if (const auto* layer =
            FindAttribute<MbLayerAttribute>(attributes, MbeAttributeType::at_Layer))
        if (const unsigned id = ImportedLayer(layers, layer->GetLayer(), makeLayers);
            id != IfLayered::noLayer)
            object.SetLayer(id);
}
// The file's colours of single faces by each face's place among the solid's faces.
model::imported::FaceColours FacePlaces(const MbSolid& solid,
                                        const std::vector<SPtr<MbAttribute>>& attributes)
{
    model::imported::FaceColours places;
    const auto* colours =
        FindAttribute<MbFaceColors>(attributes, MbeAttributeType::at_FaceColors);
    if (!colours)
        return places;
    std::map<const MbFace*, std::size_t> faces;
    for (std::size_t i = 0; i < solid.GetFacesCount(); ++i)
        faces.emplace(solid.GetFace(i), i);
    for (const auto& [name, rgb] : colours->GetColors())
        if (const auto found = faces.find(solid.FindFaceByName(name)); found != faces.end())
            places.emplace_back(found->second, rgb);
    return places;
}
} // namespace

bool MakeImportedObjects(model::D3Model& model, const std::vector<SPtr<MbItem>>& items,
                         ImportedObjects& made, bool makeLayers)
{
    auto& registrar = model::builder::impl::PartObjectRegistrar::Get();
    for (const SPtr<MbItem>& item : items) {
        SPtr<PartObject> object;
        if (const MbSolid* solid = item->GetSolid()) {
            const auto form = solid->IsClosed() ? model::imported::BodyForm::closed
                                                : model::imported::BodyForm::open;
            std::optional<ParamRecord> record = model::imported::MakeRecord(*solid, form);
            if (!record)
                return false;
            model::imported::SetFaceColours(*record, FacePlaces(*solid, item->GetAttributes()));
            object = registrar.Create(model::imported::kind, model.GetUniqueName(), &*record);
            if (object) {
                const auto& attributes = item->GetAttributes();
                if (const auto* colour = FindAttribute<MbColor>(attributes, MbeAttributeType::at_Color))
                    made.colours[object->GetObjectId()] = colour->GetColor();
                if (const auto* density =
                        FindAttribute<MbDencity>(attributes, MbeAttributeType::at_Density);
                    density && density->GetDensity() > 0.0)
                    made.densities[object->GetObjectId()] = density->GetDensity();
            }
        } else if (const MbCurve3D* curve = item->GetCurve()) {
            object = model::curve::CreateUnhistoried(model.GetUniqueName(), *curve);
        } else {
            continue;
        }
        if (!object)
            return false;
        ApplyNameAndLayer(*object, item->GetAttributes(), model.GetLayersInfo(), makeLayers);
        made.objects.push_back(object);
    }
    return true;
}

bool AddImportedObjects(IfComponent& component, const ImportedObjects& made)
{
    if (made.objects.empty())
        return true;
    std::vector<IfFeature*> features;
    for (const SPtr<PartObject>& object : made.objects)
        features.push_back(object.get());
    if (controller::RunLocked(controller::feature::Add(
            component, features, nullptr, true, controller::feature::AfterAdd::rebuild)) != 1)
        return false;
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    if (!part)
        return true;
    const DetailSolid& detail = part->GetDetailSolid();
    for (const unsigned id : detail.GetFinalShellThreadIds()) {
        const ShellThread* thread = detail.GetById(id);
        if (!thread)
            continue;
        const auto colour = made.colours.find(thread->GetBeginOperation());
        const auto density = made.densities.find(thread->GetBeginOperation());
        if (colour == made.colours.end() && density == made.densities.end())
            continue;
        BodyProperties* properties = GetBodyProperties(component, id, true);
        if (!properties)
            continue;
        if (colour != made.colours.end()) {
            properties->colour.color = ModelColourNumber(colour->second);
            properties->colourOrigin = 3;
        }
        if (density != made.densities.end()) {
            // The material's density is kept in g/cm3.
            MaterialProperties material = properties->GetMaterial();
            material.density = density->second * 1e6;
            properties->SetMaterial(material);
        }
    }
    return true;
}

} // namespace converters::utils
