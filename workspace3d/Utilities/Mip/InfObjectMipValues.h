#pragma once
// The mass-inertia values an information object of the product data carries as properties: "mass"
// (kilograms), "material.name" and "material.density" (kg/m3). A mass or density the object does
// not have (no property, or an empty one) is none.
#include <optional>
#include <string>

struct ProductInfObj;

struct InfObjectMipValues
{
    std::optional<double> mass;
    std::wstring materialName;
    std::optional<double> density;
};

InfObjectMipValues ReadInfObjectMipValues(const ProductInfObj& object);

class MipEditor;

// Makes the values the editor's edited and origin data, in the edit component's units: the
// factors are kilograms per unit of its mass and kg/m3 per unit of its density. The mass is
// given through the editor's SetMass; the editor keeps which values are absent itself.
void LoadInfObjectMipValues(MipEditor& editor, const InfObjectMipValues& values, double massFactor,
                            double densityFactor);
