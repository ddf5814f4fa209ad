#include "workspace3d/Utilities/EmbodimentsImport.h"

#include <cmath>

#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/mass/IfMixDataOwner.h"
#include "partmodel3d/mass/MassInertia.h"
#include "partmodel3d/mass/MixData.h"
#include "workspace3d/Utilities/Mip/MipEditor.h"
#include "workspace3d/Utilities/Mip/MipTexts.h"

using meta::measure_units::centimetre;
using meta::measure_units::gram;
using meta::measure_units::kilogram;
using mip_utils::ProductInfObjChange;

namespace {

double DefinedOrZero(double number)
{
    return std::abs(number - MixData::Undefined) < 1e-8 ? 0.0 : number;
}

// The component's mass-inertia data as the store gives them (calculated when not actual).
MixData ComponentMixData(const IfComponent& component)
{
    MixData data(&component, meta::measure_units::millimetre, gram);
    if (auto* owner = QueryInterface<IfMixDataOwner>(&component))
        GetMixData(*owner, data, IfMixDataOwner::WholeComponent,
                   GetAngleToleranceForMassInertiaProperties(component));
    return data;
}

// The component's own mass-inertia editor; null without a document.
std::shared_ptr<MipEditor> ComponentMipEditor(IfComponent& component)
{
    D3Document* document = GetDocument(component);
    if (!document)
        return nullptr;
    MipEditor::PartData data;
    data.partObj = MipEditor::PartObject(&component, &component, &component);
    data.partKey = GetComponentInfObjKey(*document, component);
    return MipEditorFactory::Create(*document, nullptr, data);
}

// Sets a property of the component's information object; the change made, if any.
ProductInfObjChangesResult SetInfObjProperty(IfComponent& component, const std::wstring& path,
                                             const PropValue& value)
{
    D3Document* document = GetDocument(component);
    const UniqueMetaObjectKey key = document ? GetComponentInfObjKey(*document, component) : 0;
    const ProductInfObj* object = key ? document->GetProductData().Find(key) : nullptr;
    if (!object)
        return {};
    const auto old = object->properties.find(path);
    ProductInfObjChange change{key, path,
                               old != object->properties.end() ? old->second : std::wstring(),
                               value.to_wstring()};
    if (!document->GetProductData().SetProperty(key, path, change.after) ||
        (old != object->properties.end() && change.before == change.after))
        return {};
    return {std::move(change)};
}

} // namespace

bool IsEmbodimentDensityUserDefined(const IfComponent& component)
{
    return ComponentMixData(component).IsDensityUserDefined();
}

UniqueMetaObjectKey GetComponentInfObjKey(const D3Document& document, const IfComponent& component)
{
    const ComponentPath path = component.GetComponentPath();
    for (const MetaGeometryLink& link : document.GetProductGeometryObjects().GetLinks())
        if (link.name.IsEmpty() && link.path == path)
            return link.key;
    return 0;
}

ProductInfObjChangesResult ApplyEmbodimentProperty(IfComponent* component,
                                                   const std::wstring& path,
                                                   const PropValue& value)
{
    if (!component)
        return {};
    if (path == L"material") {
        if (value.GetType() == SimplePropVal::text)
            if (auto editor = ComponentMipEditor(*component)) {
                editor->SetMaterialName(value.GetString());
                editor->Save();
            }
        return {};
    }
    if (path == L"material.density" && IsEmbodimentDensityUserDefined(*component)) {
        SetEmbodimentDensity(component, value, false);
        return {};
    }
    if (path == L"mass" && !IsEmbodimentDensityUserDefined(*component)) {
        SetEmbodimentMass(component, value);
        return {};
    }
    if (path == L"position")
        return SetEmbodimentPosition(component, value);
    if (path == mip_texts::Text(mip_texts::IDS_MATERIAL_LOCATION)) {
        SetEmbodimentMaterialLocation(component, value);
        return {};
    }
    return SetInfObjProperty(*component, path, value);
}

void SetEmbodimentDensity(IfComponent* component, const PropValue& value, bool fromReferenceBook)
{
    auto editor = component ? ComponentMipEditor(*component) : nullptr;
    if (!editor)
        return;
    MixData copy = editor->GetMipData();
    if (value.GetType() == SimplePropVal::real) {
        const auto length = copy.GetLengthUnits();
        const auto mass = copy.GetMassUnits();
        copy.RecalculateByMeasureUnits(centimetre, gram, true);
        // kg/m3 to g/cm3.
        const double density = DefinedOrZero(value.GetDouble()) * 0.001;
        copy.SetDensity(density, !copy.IsDensityFromReferenceBook(), true, centimetre, gram);
        copy.RecalculateByMeasureUnits(length, mass, true);
        editor->SetMaterialDensity(density);
        editor->SetDensity(copy.GetDensity());
    }
    if (copy.IsDensityFromReferenceBook() != fromReferenceBook)
        editor->SwitchDensityFromReferenceBook();
    editor->Save();
}

void SetEmbodimentMass(IfComponent* component, const PropValue& value)
{
    if (value.GetType() != SimplePropVal::real)
        return;
    auto editor = component ? ComponentMipEditor(*component) : nullptr;
    if (!editor)
        return;
    MixData copy = editor->GetMipData();
    copy.SetMass(DefinedOrZero(value.GetDouble()), true, true, kilogram);
    editor->SetMass(copy.GetMass());
    editor->Save();
}

ProductInfObjChangesResult SetEmbodimentPosition(IfComponent* component, const PropValue& value)
{
    if (!component || value.GetInt() <= 0)
        return {};
    return SetInfObjProperty(*component, L"position", value);
}

void SetEmbodimentMaterialLocation(IfComponent* component, const PropValue& value)
{
    auto editor = component ? ComponentMipEditor(*component) : nullptr;
    if (!editor)
        return;
    editor->SetMaterialLocation(value.GetString());
    editor->Save();
}
