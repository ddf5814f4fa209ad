#pragma once
// The mass-inertia data of a component or of one of its bodies: what the kernel calculated
// (area, volume, mass, centre of mass, inertia about the centre of mass) and, kept beside it,
// what the user gave in its place (mass, centre of mass, inertia); the density the calculation
// takes, the material (name, density in g/cm3, where it was found), the units of the values,
// and the state flags (actual, modified, taken from the parent of a copy, mass from the source).
//
// Getters answer the user's value where there is one, else the calculated one. A value of
// Undefined (-1e137) in a coordinate or a density means "not known". All values are in the
// data's own units (length and mass, MeasureUnits.h); RecalculateByMeasureUnits converts them.
// A plain value: copies are independent.
#include <optional>
#include <string>

#include "geomix/MbCartPoint3D.h"
#include "geomix/MbMatrix3D.h"
#include "geomix/mass/InertiaProperties.h"
#include "partmodel3d/mass/InertiaTensor.h"
#include "partmodel3d/mass/MeasureUnits.h"

class IfComponent;

// A value with the mark that the user gave it.
template <class T>
struct UserDefined
{
    T value{};
    bool userDefined = false;
};

class MixData
{
public:
    static constexpr double Undefined = -1e137;
    // The density a body is calculated with while neither it nor its owner has one (g/cm3).
    static constexpr double DefaultDensity = 7.85;

    explicit MixData(const IfComponent* owner = nullptr,
                     meta::measure_units::Length length = meta::measure_units::millimetre,
                     meta::measure_units::Mass mass = meta::measure_units::gram);

    const IfComponent* GetOwner() const { return m_owner; }
    meta::measure_units::Length GetLengthUnits() const { return m_length; }
    meta::measure_units::Mass GetMassUnits() const { return m_mass; }
    // Converts every value to the units; with `modified` the data is marked modified.
    void RecalculateByMeasureUnits(meta::measure_units::Length length,
                                   meta::measure_units::Mass mass, bool modified);
    // Moves and turns the geometry of the data (centre of mass, inertia) by a placement matrix.
    void Transform(const MbMatrix3D& matrix);

    // The calculated values, in the data's units; with `actual` the data is marked actual.
    void SetMIXProperties(const InertiaProperties& properties, bool actual);
    // The values as they stand: the user's over the calculated ones.
    InertiaProperties GetMIXProperties() const;
    // The user's values only (mass, centre of mass, inertia) into `properties`, left as they
    // are where the user gave none; answers whether there was any.
    bool GetMIXPropertiesIfUserDef(InertiaProperties& properties) const;
    bool HasUserDefinedValues() const;
    // Drops the values the user gave in place of calculated ones (mass, centre, inertia).
    void ClearUserDefinedValues();

    double GetArea() const { return m_area; }
    double GetVolume() const { return m_volume; }

    double GetMass() const { return m_userMass ? *m_userMass : m_calcMass; }
    bool IsMassUserDefined() const { return m_userMass.has_value(); }
    // A mass given in `unit`. Not user-defined: the calculated mass, the user's one dropped.
    void SetMass(double mass, bool userDefined, bool modified, meta::measure_units::Mass unit);

    double GetDensity() const { return m_density; }
    bool IsDensityUserDefined() const { return m_densityUserDefined; }
    void SetDensity(double density, bool userDefined, bool modified,
                    meta::measure_units::Length length, meta::measure_units::Mass mass);
    bool IsDensityFromReferenceBook() const { return m_densityFromBook; }
    void SetDensityFromReferenceBook(bool fromBook) { m_densityFromBook = fromBook; }

    UserDefined<MbCartPoint3D> GetCentreOfMass() const;
    MbCartPoint3D GetCentreOfMassSimple() const { return GetCentreOfMass().value; }
    void SetCentreOfMass(const MbCartPoint3D& point, bool userDefined, bool modified,
                         meta::measure_units::Length length);

    // The inertia tensor about the centre of mass, element (i, j), i and j from 0 to 2.
    double GetMoments(int i, int j) const;
    // The user's tensor; else the calculated one, scaled with a mass the user gave in place of
    // the calculated mass (the same body, heavier or lighter).
    InertiaTensor GetInertiaTensor() const;
    bool IsInertiaDefinedByUser() const { return m_userTensor.has_value(); }
    // A tensor about the centre of mass in the data's units; not user-defined drops the user's.
    void SetInertiaTensor(const InertiaTensor& tensor, bool userDefined, bool modified);
    // The principal moments about the centre of mass, ascending, and their axes.
    double GetCentroidalMomentX() const { return Principal().moments[0]; }
    double GetCentroidalMomentY() const { return Principal().moments[1]; }
    double GetCentroidalMomentZ() const { return Principal().moments[2]; }
    MbVector3D GetDirection(int index) const { return Principal().axes[index % 3]; }

    bool IsMaterialSet() const { return !m_materialName.empty(); }
    const std::wstring& GetMaterialName() const { return m_materialName; }
    double GetMaterialDensity() const { return m_materialDensity; } // g/cm3
    const std::wstring& GetMaterialLocation() const { return m_materialLocation; }
    void SetMaterial(const std::wstring& name, double density);
    void SetMaterialLocation(const std::wstring& location) { m_materialLocation = location; }

    bool IsActual() const { return m_actual; }
    void SetActual(bool actual) { m_actual = actual; }
    bool IsMixModified() const { return m_modified; }
    void SetMixModified(bool modified) { m_modified = modified; }
    bool GetFromParent() const { return m_fromParent; }
    void SetFromParent(bool fromParent) { m_fromParent = fromParent; }
    bool IsMassFromSrc() const { return m_massFromSource; }
    void SetMassFromSrc(bool fromSource) { m_massFromSource = fromSource; }

    // Takes the calculated values (area, volume, mass, centre, inertia) of `other`, converted
    // to this data's units; the user's values, density, material and marks stay.
    void CopyCalculated(const MixData& other);

    bool operator==(const MixData& other) const;

private:
    InertiaProperties Principal() const;

    const IfComponent* m_owner; // not owned
    meta::measure_units::Length m_length;
    meta::measure_units::Mass m_mass;

    double m_area = 0.0;
    double m_volume = 0.0;
    double m_calcMass = 0.0;
    MbCartPoint3D m_centre;
    InertiaTensor m_tensor{};

    std::optional<double> m_userMass;
    std::optional<MbCartPoint3D> m_userCentre;
    std::optional<InertiaTensor> m_userTensor;

    double m_density = Undefined;
    bool m_densityUserDefined = false;
    bool m_densityFromBook = false;

    std::wstring m_materialName;
    double m_materialDensity = Undefined;
    std::wstring m_materialLocation;

    bool m_actual = false;
    bool m_modified = false;
    bool m_fromParent = false;
    bool m_massFromSource = false;
};

// The flags of a calculation method set on the data.
namespace utils::mixdata {
// From geometry and density: no user mass, centre or inertia.
void SetMipByDensity(MixData& data);
// The user's mass: the density follows it, not the book.
void SetMipByMass(MixData& data);
// The mass of the source.
void SetMipMassBySource(MixData& data);
// The data of the parent of a copy.
void SetMipByParent(MixData& data);
} // namespace utils::mixdata
