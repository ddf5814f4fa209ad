#pragma once
// The model core's mass-inertia calculation of a component or of one of its bodies.
//
// CreateAssemblyMIAttire gathers what the data of an id is made of: each body of the component's
// part at its density (the body's own user density, else the one given, else the body's
// material's, else the component's user density, else its material's, else
// MixData::DefaultDensity), and each component below it with its own data
// placed where its instance puts it; an instance whose data comes from its source is its
// source's data as a whole. MassInertiaProperties sums the pieces (masses, centres, inertia by
// the parallel-axis rule) and puts in the user's values where the attire was given some: a user
// mass scales the inertia with it, a user centre or inertia replaces the calculated one.
// Values are in millimetre and gram; the calculation integrates bodies exactly (the angle
// tolerance the callers pass is kept for them, not needed by the kernel's integration).
#include <memory>
#include <vector>

#include "geomix/MbMatrix3D.h"
#include "geomix/mass/InertiaProperties.h"
#include "partmodel3d/mass/IfMixDataOwner.h"
#include "partmodel3d/mass/MixData.h"

class IfComponent;

class AssemblyMIAttire
{
public:
    struct Piece
    {
        InertiaProperties properties; // at its density, in its own axes (millimetre, gram)
        MbMatrix3D matrix;            // where it lies in the component
    };

    void AddPiece(Piece piece) { m_pieces.push_back(std::move(piece)); }
    const std::vector<Piece>& GetPieces() const { return m_pieces; }
    // The user's values that stand in for calculated ones; only those marked are used.
    void SetProperties(const InertiaProperties& values, bool mass, bool centre, bool inertia);

    const InertiaProperties& GetUserValues() const { return m_user; }
    bool HasUserMass() const { return m_userMass; }
    bool HasUserCentre() const { return m_userCentre; }
    bool HasUserInertia() const { return m_userInertia; }

private:
    std::vector<Piece> m_pieces;
    InertiaProperties m_user;
    bool m_userMass = false;
    bool m_userCentre = false;
    bool m_userInertia = false;
};

// The angle tolerance mass-inertia callers pass for the component's bodies.
double GetAngleToleranceForMassInertiaProperties(const IfComponent& component);

// The factor from g/cm3 to the density units of the component's mass-inertia units.
double GetDensityKoefFromGbySM3ToCurrent(const IfComponent& component);

// The attire of the id of the owner's store; null when the owner has no store or the store does
// not answer for the id. `userValues` are taken when given (those `data` marks as the user's);
// `density` in g/mm3, MixData::Undefined for the stored one.
std::unique_ptr<AssemblyMIAttire>
CreateAssemblyMIAttire(IfComponent& owner, unsigned id, double angleTolerance,
                       const InertiaProperties* userValues, double density, bool cleanOwnMC,
                       bool, bool fromSource, const MixData* data, bool, bool);

// Sums the attire's pieces; false, with `result` emptied, when a piece could not be calculated.
bool MassInertiaProperties(const AssemblyMIAttire& attire, double angleTolerance,
                           InertiaProperties& result, void* progress);

// The data of the id, calculated first when not actual (and kept in the store), read into
// `data` in its units. False when the owner does not answer for the id.
bool GetMixData(IfMixDataOwner& owner, MixData& data, unsigned id, double angleTolerance,
                void* progress = nullptr, bool = false, bool = true);

// Calculates again every id of the store that is not actual; false when one failed.
bool ActualizeMixData(IfMixDataOwner& owner, double angleTolerance, void* progress, bool);

// The data of the source a copied component was made from, whole, in millimetre and gram:
// the source's when `fromSource`, else that of the component calculated for itself.
MixData GetMixDataFromParent(IfMixDataOwner& owner, bool fromSource, double angleTolerance, bool);
