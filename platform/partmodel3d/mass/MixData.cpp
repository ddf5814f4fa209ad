#include "partmodel3d/mass/MixData.h"

#include <cmath>

namespace {

using meta::measure_units::Length;
using meta::measure_units::Mass;

bool IsDefined(double value) { return value != MixData::Undefined; }

MbCartPoint3D Scaled(const MbCartPoint3D& p, double k)
{
    auto one = [k](double v) { return IsDefined(v) ? v * k : v; };
    return {one(p.x), one(p.y), one(p.z)};
}

InertiaTensor Scaled(InertiaTensor t, double k)
{
    for (auto& row : t)
        for (double& v : row)
            v *= k;
    return t;
}

} // namespace

MixData::MixData(const IfComponent* owner, Length length, Mass mass)
    : m_owner(owner), m_length(length), m_mass(mass)
{
}

void MixData::RecalculateByMeasureUnits(Length length, Mass mass, bool modified)
{
    const double l = GetLengthKoefFromCurrentToNew(m_length, length);
    const double m = GetMassKoefFromCurrentToNew(m_mass, mass);
    m_area *= l * l;
    m_volume *= l * l * l;
    m_calcMass *= m;
    m_centre = Scaled(m_centre, l);
    m_tensor = Scaled(m_tensor, m * l * l);
    if (m_userMass)
        *m_userMass *= m;
    if (m_userCentre)
        *m_userCentre = Scaled(*m_userCentre, l);
    if (m_userTensor)
        *m_userTensor = Scaled(*m_userTensor, m * l * l);
    if (IsDefined(m_density))
        m_density *= m / (l * l * l);
    m_length = length;
    m_mass = mass;
    if (modified)
        m_modified = true;
}

void MixData::Transform(const MbMatrix3D& matrix)
{
    auto move = [&matrix](MbCartPoint3D& p) {
        if (IsDefined(p.x) && IsDefined(p.y) && IsDefined(p.z))
            p = matrix.Apply(p);
    };
    move(m_centre);
    m_tensor = Rotated(m_tensor, matrix);
    if (m_userCentre)
        move(*m_userCentre);
    if (m_userTensor)
        *m_userTensor = Rotated(*m_userTensor, matrix);
}

void MixData::SetMIXProperties(const InertiaProperties& properties, bool actual)
{
    m_area = properties.area;
    m_volume = properties.volume;
    m_calcMass = properties.mass;
    m_centre = properties.center;
    m_tensor = TensorOf(properties);
    if (actual)
        m_actual = true;
}

InertiaProperties MixData::GetMIXProperties() const
{
    InertiaProperties p = Principal();
    p.area = m_area;
    p.volume = m_volume;
    p.mass = GetMass();
    p.center = GetCentreOfMassSimple();
    return p;
}

bool MixData::GetMIXPropertiesIfUserDef(InertiaProperties& properties) const
{
    if (m_userMass)
        properties.mass = *m_userMass;
    if (m_userCentre)
        properties.center = *m_userCentre;
    if (m_userTensor)
        SetPrincipal(*m_userTensor, properties);
    return HasUserDefinedValues();
}

bool MixData::HasUserDefinedValues() const
{
    return m_userMass || m_userCentre || m_userTensor;
}

void MixData::ClearUserDefinedValues()
{
    m_userMass.reset();
    m_userCentre.reset();
    m_userTensor.reset();
}

void MixData::SetMass(double mass, bool userDefined, bool modified, Mass unit)
{
    const double value = mass * GetMassKoefFromCurrentToNew(unit, m_mass);
    if (userDefined) {
        m_userMass = value;
    } else {
        m_userMass.reset();
        m_calcMass = value;
    }
    if (modified)
        m_modified = true;
}

void MixData::SetDensity(double density, bool userDefined, bool modified, Length length,
                         Mass mass)
{
    if (IsDefined(density)) {
        const double l = GetLengthKoefFromCurrentToNew(length, m_length);
        density *= GetMassKoefFromCurrentToNew(mass, m_mass) / (l * l * l);
    }
    m_density = density;
    m_densityUserDefined = userDefined;
    if (modified)
        m_modified = true;
}

UserDefined<MbCartPoint3D> MixData::GetCentreOfMass() const
{
    if (m_userCentre)
        return {*m_userCentre, true};
    return {m_centre, false};
}

void MixData::SetCentreOfMass(const MbCartPoint3D& point, bool userDefined, bool modified,
                              Length length)
{
    const MbCartPoint3D value = Scaled(point, GetLengthKoefFromCurrentToNew(length, m_length));
    if (userDefined) {
        m_userCentre = value;
    } else {
        m_userCentre.reset();
        m_centre = value;
    }
    if (modified)
        m_modified = true;
}

double MixData::GetMoments(int i, int j) const
{
    if (i < 0 || i > 2 || j < 0 || j > 2)
        return 0.0;
    return GetInertiaTensor()[i][j];
}

InertiaTensor MixData::GetInertiaTensor() const
{
    if (m_userTensor)
        return *m_userTensor;
    if (m_userMass && m_calcMass > 0.0)
        return Scaled(m_tensor, *m_userMass / m_calcMass);
    return m_tensor;
}

void MixData::SetInertiaTensor(const InertiaTensor& tensor, bool userDefined, bool modified)
{
    if (userDefined) {
        m_userTensor = tensor;
    } else {
        m_userTensor.reset();
        m_tensor = tensor;
    }
    if (modified)
        m_modified = true;
}

void MixData::SetMaterial(const std::wstring& name, double density)
{
    m_materialName = name;
    m_materialDensity = density;
}

void MixData::CopyCalculated(const MixData& other)
{
    MixData converted = other;
    converted.RecalculateByMeasureUnits(m_length, m_mass, false);
    m_area = converted.m_area;
    m_volume = converted.m_volume;
    m_calcMass = converted.m_calcMass;
    m_centre = converted.m_centre;
    m_tensor = converted.m_tensor;
}

bool MixData::operator==(const MixData& other) const
{
    auto samePoint = [](const MbCartPoint3D& a, const MbCartPoint3D& b) { return a == b; };
    auto sameOptPoint = [&](const std::optional<MbCartPoint3D>& a,
                            const std::optional<MbCartPoint3D>& b) {
        return a.has_value() == b.has_value() && (!a || samePoint(*a, *b));
    };
    return m_owner == other.m_owner && m_length == other.m_length && m_mass == other.m_mass &&
           m_area == other.m_area && m_volume == other.m_volume &&
           m_calcMass == other.m_calcMass && samePoint(m_centre, other.m_centre) &&
           m_tensor == other.m_tensor && m_userMass == other.m_userMass &&
           sameOptPoint(m_userCentre, other.m_userCentre) && m_userTensor == other.m_userTensor &&
           m_density == other.m_density && m_densityUserDefined == other.m_densityUserDefined &&
           m_densityFromBook == other.m_densityFromBook &&
           m_materialName == other.m_materialName &&
           m_materialDensity == other.m_materialDensity &&
           m_materialLocation == other.m_materialLocation && m_actual == other.m_actual &&
           m_modified == other.m_modified && m_fromParent == other.m_fromParent &&
           m_massFromSource == other.m_massFromSource;
}

InertiaProperties MixData::Principal() const
{
    InertiaProperties p;
    SetPrincipal(GetInertiaTensor(), p);
    return p;
}

namespace utils::mixdata {

void SetMipByDensity(MixData& data)
{
    data.ClearUserDefinedValues();
    data.SetFromParent(false);
    data.SetMassFromSrc(false);
}

void SetMipByMass(MixData& data)
{
    data.SetMass(data.GetMass(), true, true, data.GetMassUnits());
    data.SetDensityFromReferenceBook(false);
    data.SetFromParent(false);
    data.SetMassFromSrc(false);
}

void SetMipMassBySource(MixData& data)
{
    data.SetFromParent(false);
    data.SetMassFromSrc(true);
}

void SetMipByParent(MixData& data)
{
    data.SetFromParent(true);
    data.SetMassFromSrc(false);
}

} // namespace utils::mixdata
