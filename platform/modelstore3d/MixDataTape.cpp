#include "modelstore3d/MixDataTape.h"

#include <functional>

#include "geomix/Writer.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/PartReadingContext.h"
#include "modelstore3d/PartTape.h"
#include "partmodel3d/mass/MixDataStore.h"

namespace d3doc::file {

namespace {

using namespace meta::measure_units;
using model::MixDataStore;

// The fewest bytes one kept id takes: its id, flags and empty texts.
constexpr std::size_t minKeptSize = 16;

// Bits of the flags word of one kept id.
enum : std::uint32_t {
    userMass = 1,
    userCentre = 2,
    userInertia = 4,
    densityUserDefined = 8,
    densityFromBook = 16,
    fromParent = 32,
    massFromSource = 64,
    fromSourceSet = 128,
    fromSourceValue = 256,
    known = 511,
};

void ForEachTop(const EmbodimentsTree::Node& node,
                const std::function<void(model::Component&)>& visit)
{
    visit(*node.component);
    for (const auto& child : node.children)
        ForEachTop(*child, visit);
}

void WriteKept(writer& out, const MixDataStore::Kept& kept)
{
    const MixData& d = kept.data;
    std::uint32_t flags = 0;
    flags |= d.IsMassUserDefined() ? userMass : 0;
    flags |= d.GetCentreOfMass().userDefined ? userCentre : 0;
    flags |= d.IsInertiaDefinedByUser() ? userInertia : 0;
    flags |= d.IsDensityUserDefined() ? densityUserDefined : 0;
    flags |= d.IsDensityFromReferenceBook() ? densityFromBook : 0;
    flags |= d.GetFromParent() ? fromParent : 0;
    flags |= d.IsMassFromSrc() ? massFromSource : 0;
    flags |= kept.fromSource ? fromSourceSet : 0;
    flags |= kept.fromSource.value_or(false) ? fromSourceValue : 0;
    out << kept.id << flags << d.GetDensity();
    out << std::wstring_view(d.GetMaterialName()) << d.GetMaterialDensity()
        << std::wstring_view(d.GetMaterialLocation());
    if (flags & userMass)
        out << d.GetMass();
    if (flags & userCentre) {
        const MbCartPoint3D c = d.GetCentreOfMassSimple();
        out << c.x << c.y << c.z;
    }
    if (flags & userInertia)
        for (const auto& row : d.GetInertiaTensor())
            for (double v : row)
                out << v;
}

bool ReadKept(PartReadingContext& in, IfComponent& component, MixDataStore::Kept& kept)
{
    std::uint32_t flags = 0;
    double density = 0, materialDensity = 0;
    std::wstring material, location;
    in >> kept.id >> flags >> density >> material >> materialDensity >> location;
    if (!in.good() || (flags & ~known) != 0)
        return false;
    MixData d(&component, millimetre, gram);
    d.SetDensity(density, flags & densityUserDefined, false, millimetre, gram);
    d.SetDensityFromReferenceBook(flags & densityFromBook);
    d.SetMaterial(material, materialDensity);
    d.SetMaterialLocation(location);
    d.SetFromParent(flags & fromParent);
    d.SetMassFromSrc(flags & massFromSource);
    if (flags & userMass) {
        double mass = 0;
        in >> mass;
        d.SetMass(mass, true, false, gram);
    }
    if (flags & userCentre) {
        MbCartPoint3D c;
        in >> c.x >> c.y >> c.z;
        d.SetCentreOfMass(c, true, false, millimetre);
    }
    if (flags & userInertia) {
        InertiaTensor t{};
        for (auto& row : t)
            for (double& v : row)
                in >> v;
        d.SetInertiaTensor(t, true, false);
    }
    kept.data = d;
    if (flags & fromSourceSet)
        kept.fromSource = (flags & fromSourceValue) != 0;
    return in.good();
}

} // namespace

void WriteMixData(writer& out, const D3Document& document)
{
    ForEachTop(document.GetEmbodiments().GetRoot(), [&out](model::Component& component) {
        const MixDataStore* store = MixDataStore::Of(component);
        const IfMeasureUnitOptions& units = *store;
        out << static_cast<std::uint32_t>(units.GetLengthUnits())
            << static_cast<std::uint32_t>(units.GetMassUnits());
        const std::vector<MixDataStore::Kept> kept = store->GetKept();
        out.writeCount(kept.size());
        for (const MixDataStore::Kept& one : kept)
            WriteKept(out, one);
    });
}

Result ReadMixData(PartReadingContext& in, D3Document& document)
{
    bool ok = true;
    ForEachTop(document.GetEmbodiments().GetRoot(), [&](model::Component& component) {
        if (!ok)
            return;
        std::uint32_t length = 0, mass = 0;
        in >> length >> mass;
        const std::size_t count = in.readCount(minKeptSize);
        if (!in.good() || length > metre || mass > kilogram) {
            ok = false;
            return;
        }
        MixDataStore* store = MixDataStore::Of(component);
        store->SetUnits(static_cast<Length>(length), static_cast<Mass>(mass));
        for (std::size_t i = 0; i < count && ok; ++i) {
            MixDataStore::Kept kept;
            ok = ReadKept(in, component, kept);
            if (ok)
                store->Restore(kept);
        }
    });
    if (!in.good())
        return TapeFailure(in);
    if (!ok)
        return {Error::damaged, L"its mass-inertia data is malformed"};
    return {};
}

} // namespace d3doc::file
