#include "partmodel3d/mass/MassInertia.h"

#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/mass/IfMeasureUnitOptions.h"
#include "partmodel3d/mass/InertiaTensor.h"
#include "partmodel3d/mass/MixDataStore.h"

namespace {

using namespace meta::measure_units;
using model::MixDataStore;

constexpr double GramPerMm3PerGramPerCm3 = 1e-3;

bool IsDefined(double value) { return value != MixData::Undefined && value >= 0.0; }

MixData Stored(const MixDataStore& store, unsigned id)
{
    MixData data(&store.GetMixComponent(), millimetre, gram);
    store.ReadMixData(id, data);
    return data;
}

// The density a body is calculated with, in g/mm3 (see the header for the order). A density
// that is not the user's is only what the last calculation took, so it is not asked.
double DensityOf(const MixDataStore& store, unsigned body, double given)
{
    const MixData own = Stored(store, body);
    if (own.IsDensityUserDefined() && IsDefined(own.GetDensity()))
        return own.GetDensity();
    if (IsDefined(given))
        return given;
    if (own.IsMaterialSet() && IsDefined(own.GetMaterialDensity()))
        return own.GetMaterialDensity() * GramPerMm3PerGramPerCm3;
    const MixData whole = Stored(store, IfMixDataOwner::WholeComponent);
    if (whole.IsDensityUserDefined() && IsDefined(whole.GetDensity()))
        return whole.GetDensity();
    if (whole.IsMaterialSet() && IsDefined(whole.GetMaterialDensity()))
        return whole.GetMaterialDensity() * GramPerMm3PerGramPerCm3;
    return MixData::DefaultDensity * GramPerMm3PerGramPerCm3;
}

bool AddBody(MixDataStore& store, unsigned body, double given, AssemblyMIAttire& attire)
{
    AssemblyMIAttire::Piece piece;
    if (!store.GetUnitBody(body, piece.properties))
        return false;
    const double density = DensityOf(store, body, given);
    piece.properties.mass = piece.properties.volume * density;
    for (double& moment : piece.properties.moments)
        moment *= density;
    attire.AddPiece(piece);
    return true;
}

// A component's data as a piece placed by the matrix; false when it cannot be calculated.
bool AddWhole(MixDataStore& store, const MbMatrix3D& matrix, double angleTolerance,
              AssemblyMIAttire& attire)
{
    MixData data(&store.GetMixComponent(), millimetre, gram);
    if (!GetMixData(store, data, IfMixDataOwner::WholeComponent, angleTolerance))
        return false;
    attire.AddPiece({data.GetMIXProperties(), matrix});
    return true;
}

} // namespace

void AssemblyMIAttire::SetProperties(const InertiaProperties& values, bool mass, bool centre,
                                     bool inertia)
{
    m_user = values;
    m_userMass = mass;
    m_userCentre = centre;
    m_userInertia = inertia;
}

double GetAngleToleranceForMassInertiaProperties(const IfComponent&)
{
    return 0.1;
}

double GetDensityKoefFromGbySM3ToCurrent(const IfComponent& component)
{
    const auto* units = QueryInterface<IfMeasureUnitOptions>(&component);
    return units ? GetDensityKoefFromGbySM3(units->GetLengthUnits(), units->GetMassUnits()) : 1.0;
}

std::unique_ptr<AssemblyMIAttire>
CreateAssemblyMIAttire(IfComponent& owner, unsigned id, double angleTolerance,
                       const InertiaProperties* userValues, double density, bool, bool,
                       bool fromSource, const MixData* data, bool, bool)
{
    MixDataStore* store = MixDataStore::Of(owner);
    if (!store || !store->HasMixId(id))
        return nullptr;
    auto attire = std::make_unique<AssemblyMIAttire>();
    bool ok = true;
    if (id != IfMixDataOwner::WholeComponent) {
        ok = AddBody(*store, id, density, *attire);
    } else {
        const auto* instance = QueryInterface<IfAssmComponent>(&owner);
        MixDataStore* source = instance && instance->GetSourceComponent()
                                   ? MixDataStore::Of(*instance->GetSourceComponent())
                                   : nullptr;
        if ((fromSource || store->IsFromParentCopy()) && source) {
            ok = AddWhole(*source, MbMatrix3D(), angleTolerance, *attire);
        } else {
            for (unsigned body : store->GetMixIds())
                if (body != IfMixDataOwner::WholeComponent)
                    ok = AddBody(*store, body, density, *attire) && ok;
            for (std::size_t i = 0; i < owner.GetSubComponentCount(); ++i) {
                IfComponent* sub = owner.GetSubComponent(i);
                const auto* subInstance = sub ? QueryInterface<IfAssmComponent>(sub) : nullptr;
                MixDataStore* subStore = sub ? MixDataStore::Of(*sub) : nullptr;
                if (subInstance && subStore)
                    ok = AddWhole(*subStore, MbMatrix3D().Init(subInstance->GetPlacement()),
                                  angleTolerance, *attire) &&
                         ok;
            }
        }
    }
    if (!ok)
        return nullptr;
    if (userValues && data)
        attire->SetProperties(*userValues, data->IsMassUserDefined(),
                              data->GetCentreOfMass().userDefined, data->IsInertiaDefinedByUser());
    return attire;
}

bool MassInertiaProperties(const AssemblyMIAttire& attire, double, InertiaProperties& result,
                           void*)
{
    result.Init();
    double mass = 0.0;
    MbVector3D weighted, areaWeighted;
    for (const AssemblyMIAttire::Piece& piece : attire.GetPieces()) {
        const MbCartPoint3D c = piece.matrix.Apply(piece.properties.center);
        const MbVector3D v(c.x, c.y, c.z);
        result.area += piece.properties.area;
        result.volume += piece.properties.volume;
        mass += piece.properties.mass;
        weighted = weighted + v * piece.properties.mass;
        areaWeighted = areaWeighted + v * piece.properties.area;
    }
    // Sheets alone have no mass: their centre is that of their area.
    const MbVector3D centre = mass > 0.0          ? weighted * (1.0 / mass)
                              : result.area > 0.0 ? areaWeighted * (1.0 / result.area)
                                                  : MbVector3D();
    result.center = MbCartPoint3D(centre.x, centre.y, centre.z);
    InertiaTensor tensor{};
    for (const AssemblyMIAttire::Piece& piece : attire.GetPieces()) {
        const MbCartPoint3D c = piece.matrix.Apply(piece.properties.center);
        const InertiaTensor placed = Shifted(Rotated(TensorOf(piece.properties), piece.matrix),
                                             piece.properties.mass, c - result.center);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                tensor[i][j] += placed[i][j];
    }
    result.mass = mass;
    const InertiaProperties& user = attire.GetUserValues();
    if (attire.HasUserMass()) {
        const double k = mass > 0.0 ? user.mass / mass : 0.0;
        for (auto& row : tensor)
            for (double& v : row)
                v *= k;
        result.mass = user.mass;
    }
    if (attire.HasUserCentre())
        result.center = user.center;
    if (attire.HasUserInertia())
        tensor = TensorOf(user);
    SetPrincipal(tensor, result);
    return true;
}

bool GetMixData(IfMixDataOwner& owner, MixData& data, unsigned id, double angleTolerance, void*,
                bool, bool)
{
    auto* store = dynamic_cast<MixDataStore*>(&owner);
    if (!store || !store->HasMixId(id))
        return false;
    if (!store->IsMixDataActual(id)) {
        // The calculated values are kept as calculated; the user's stand beside them.
        MixData current = Stored(*store, id);
        const double given = id != IfMixDataOwner::WholeComponent &&
                                     current.IsDensityUserDefined()
                                 ? current.GetDensity()
                                 : MixData::Undefined;
        const std::unique_ptr<AssemblyMIAttire> attire = CreateAssemblyMIAttire(
            store->GetMixComponent(), id, angleTolerance, nullptr, given,
            false, false, store->IsMixFromSource(id), &current, false, false);
        InertiaProperties result;
        if (!attire || !MassInertiaProperties(*attire, angleTolerance, result, nullptr))
            return false;
        current.SetMIXProperties(result, true);
        if (!current.IsDensityUserDefined() && result.volume > 0.0)
            current.SetDensity(result.mass / result.volume, false, false, millimetre, gram);
        store->WriteMixData(id, current, true);
    }
    return store->ReadMixData(id, data);
}

bool ActualizeMixData(IfMixDataOwner& owner, double angleTolerance, void* progress, bool)
{
    bool ok = true;
    for (unsigned id : owner.GetMixIds()) {
        if (owner.IsMixDataActual(id))
            continue;
        MixData data(&owner.GetMixComponent());
        ok = GetMixData(owner, data, id, angleTolerance, progress) && ok;
    }
    return ok;
}

MixData GetMixDataFromParent(IfMixDataOwner& owner, bool fromSource, double angleTolerance, bool)
{
    IfComponent& component = owner.GetMixComponent();
    MixData data(&component, millimetre, gram);
    const auto* instance = QueryInterface<IfAssmComponent>(&component);
    IfMixDataOwner* source = fromSource && instance && instance->GetSourceComponent()
                                 ? QueryInterface<IfMixDataOwner>(instance->GetSourceComponent())
                                 : nullptr;
    GetMixData(source ? *source : owner, data, IfMixDataOwner::WholeComponent, angleTolerance);
    return data;
}
