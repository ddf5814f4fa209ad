#pragma once
// Setting one property of an embodiment (or any component) by its property path, as the import
// of a variant table gives each cell of a row. Most paths are plain properties of the
// component's information object; material, density, mass and material location go to the
// component's mass-inertia editor, the position number only when it is above 0. Each call
// answers the product changes it made, which the caller adds up and hands to the document.
#include <string>

#include "prodmeta/SimplePropVal.h"
#include "workspace3d/Dialogs/MipUtils.h"

class D3Document;
class IfComponent;

using mip_utils::ProductInfObjChangesResult;

// The information object of a component: the key linked to the component itself (a link with
// the empty name at the component's path); 0 when none is.
UniqueMetaObjectKey GetComponentInfObjKey(const D3Document& document, const IfComponent& component);

// Whether the component's mass-inertia data hold a density a person gave (calculated first when
// not actual).
bool IsEmbodimentDensityUserDefined(const IfComponent& component);

ProductInfObjChangesResult ApplyEmbodimentProperty(IfComponent* component,
                                                   const std::wstring& path,
                                                   const PropValue& value);

// The density is given in kg/m3; an undefined number (-1e137) counts as 0.
void SetEmbodimentDensity(IfComponent* component, const PropValue& value, bool fromReferenceBook);
// The mass is given in kilograms; an undefined number counts as 0.
void SetEmbodimentMass(IfComponent* component, const PropValue& value);
ProductInfObjChangesResult SetEmbodimentPosition(IfComponent* component, const PropValue& value);
void SetEmbodimentMaterialLocation(IfComponent* component, const PropValue& value);
