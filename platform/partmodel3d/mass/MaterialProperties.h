#pragma once
// A material record: name, density (g/cm3), two further numbers and the hatch. The record of a
// part (its material) and of each body are kept by the part's mass-inertia store
// (MixDataStore: GetPartMaterial, GetBodyProperties).
#include <string>

#include "draw3d/GrHatchNumbData.h"

struct MaterialProperties
{
    std::wstring name;
    double density = 0.0;
    double value1 = 0.0;
    double value2 = 0.0;
    GrHatchNumbData hatch;

    bool operator==(const MaterialProperties&) const = default;
};

// What a body of a part keeps besides its mass-inertia data: its material record and where its
// data comes from (0 its own, 1 the source's with the part's material, 2 the source of a copy).
class BodyProperties
{
public:
    int GetMixKind() const { return m_kind; }
    void SetMixKind(int kind) { m_kind = kind; }
    const MaterialProperties& GetMaterial() const { return m_material; }
    void SetMaterial(const MaterialProperties& material) { m_material = material; }

private:
    int m_kind = 0;
    MaterialProperties m_material{L"", 0.0, 0.0, 0.0, GrHatchNumbData()};
};
