#include "workspace3d/Utilities/Mip/InfObjectMipValues.h"

#include <cwchar>

#include "prodmeta/IfMetaProductData.h"
#include "workspace3d/Utilities/Mip/MipEditor.h"

namespace {

std::optional<double> Number(const ProductInfObj& object, const wchar_t* key)
{
    const auto it = object.properties.find(key);
    if (it == object.properties.end() || it->second.empty())
        return std::nullopt;
    return std::wcstod(it->second.c_str(), nullptr);
}

} // namespace

InfObjectMipValues ReadInfObjectMipValues(const ProductInfObj& object)
{
    InfObjectMipValues values;
    values.mass = Number(object, L"mass");
    const auto name = object.properties.find(L"material.name");
    if (name != object.properties.end())
        values.materialName = name->second;
    values.density = Number(object, L"material.density");
    return values;
}

void LoadInfObjectMipValues(MipEditor& editor, const InfObjectMipValues& values, double massFactor,
                            double densityFactor)
{
    MixData& data = editor.GetMipData();
    data = MixData(nullptr, editor.GetEditComponentLengthUnits(), editor.GetEditComponentMassUnits());
    data.SetMaterial(L"", 0.0);
    if (values.mass)
        editor.SetMass(*values.mass / massFactor);
    editor.SetMaterialName(values.materialName);
    if (values.density) {
        editor.SetMaterialDensity(*values.density / densityFactor);
        data.SetDensity(*values.density / densityFactor, true, true, data.GetLengthUnits(),
                        data.GetMassUnits());
    }
    data.SetDensityFromReferenceBook(false);
    editor.SetOriginMipData(data);
}
