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

// The fewest bytes a body's properties take: id, kind, states and empty texts.
constexpr std::size_t minBodySize = 32;

void WriteHatch(writer& out, const GrHatchNumbData& h)
{
    out << static_cast<std::int32_t>(h.styleId) << static_cast<double>(h.step)
        << static_cast<double>(h.angle) << static_cast<double>(h.width) << h.origin.has_value();
    if (h.origin)
        out << h.origin->x << h.origin->y;
    out << h.colour << h.flag << std::wstring_view(h.name) << std::wstring_view(h.libPath)
        << h.libNumber;
}

void ReadHatch(PartReadingContext& in, GrHatchNumbData& h)
{
    double step = 0, angle = 0, width = 0;
    bool origin = false;
    std::int32_t style = 0;
    in >> style >> step >> angle >> width >> origin;
    h.styleId = style;
    h.step = static_cast<float>(step);
    h.angle = static_cast<float>(angle);
    h.width = static_cast<float>(width);
    h.origin.reset();
    if (origin) {
        MbCartPoint point;
        in >> point.x >> point.y;
        h.origin = point;
    }
    in >> h.colour >> h.flag >> h.name >> h.libPath >> h.libNumber;
}

void WriteMaterial(writer& out, const MaterialProperties& m)
{
    out << std::wstring_view(m.name) << m.density << m.value1 << m.value2;
    WriteHatch(out, m.hatch);
}

void ReadMaterial(PartReadingContext& in, MaterialProperties& m)
{
    in >> m.name >> m.density >> m.value1 >> m.value2;
    ReadHatch(in, m.hatch);
}

void WriteColour(writer& out, const AdvancedColor& c)
{
    // Finishing entries have no form in the file: refuse rather than drop them.
    if (!c.finishing.empty())
        out.setState(io::fail);
    out << c.color << c.kind << static_cast<std::uint32_t>(c.optical.index());
    if (const auto* p = std::get_if<FaceVisualProperties>(&c.optical))
        out << p->ambient << p->diffuse << p->specularity << p->shininess << p->transparency
            << p->emission;
    else
        out << std::get<std::int32_t>(c.optical);
}

bool ReadColour(PartReadingContext& in, AdvancedColor& c)
{
    std::uint32_t form = 0;
    in >> c.color >> c.kind >> form;
    if (form == 0) {
        FaceVisualProperties p;
        in >> p.ambient >> p.diffuse >> p.specularity >> p.shininess >> p.transparency >>
            p.emission;
        c.optical = p;
    } else if (form == 1) {
        std::int32_t id = 0;
        in >> id;
        c.optical = id;
    } else {
        return false;
    }
    return in.good();
}

void WriteBody(writer& out, unsigned id, const BodyProperties& b)
{
    out << id << static_cast<std::int32_t>(b.GetMixKind()) << b.colourOrigin << b.layer
        << b.visibility << b.projectability << b.editability << std::wstring_view(b.name)
        << std::wstring_view(b.marking);
    WriteColour(out, b.colour);
    WriteMaterial(out, b.GetMaterial());
}

bool ReadBody(PartReadingContext& in, unsigned& id, BodyProperties& b)
{
    std::int32_t kind = 0;
    in >> id >> kind >> b.colourOrigin >> b.layer >> b.visibility >> b.projectability >>
        b.editability >> b.name >> b.marking;
    if (!in.good() || kind < 0 || kind > 2 || b.colourOrigin > 3 || b.visibility > 2 ||
        b.projectability > 2 || b.editability > 2 || !ReadColour(in, b.colour))
        return false;
    b.SetMixKind(kind);
    MaterialProperties material;
    ReadMaterial(in, material);
    b.SetMaterial(material);
    return in.good();
}

} // namespace

void WriteMixDataOf(writer& out, const model::Component& component)
{
    const MixDataStore* store = MixDataStore::Of(component);
    const IfMeasureUnitOptions& units = *store;
    out << static_cast<std::uint32_t>(units.GetLengthUnits())
        << static_cast<std::uint32_t>(units.GetMassUnits());
    WriteStoreContent(out, *store);
}

void WriteStoreContent(writer& out, const MixDataStore& store)
{
    const std::vector<MixDataStore::Kept> kept = store.GetKept();
    out.writeCount(kept.size());
    for (const MixDataStore::Kept& one : kept)
        WriteKept(out, one);
    WriteMaterial(out, store.GetPartMaterial());
    out << store.GetOwnHatch().has_value();
    if (store.GetOwnHatch())
        WriteHatch(out, *store.GetOwnHatch());
    out.writeCount(store.GetAllBodyProperties().size());
    for (const auto& [id, body] : store.GetAllBodyProperties())
        WriteBody(out, id, body);
}

bool HoldsStoreContent(const MixDataStore& store)
{
    return !store.GetKept().empty() || store.GetPartMaterial() != MaterialProperties() ||
           store.GetOwnHatch().has_value() || !store.GetAllBodyProperties().empty();
}

bool ReadStoreContent(PartReadingContext& in, IfComponent& component, MixDataStore& store)
{
    const std::size_t count = in.readCount(minKeptSize);
    bool ok = in.good();
    for (std::size_t i = 0; i < count && ok; ++i) {
        MixDataStore::Kept kept;
        ok = ReadKept(in, component, kept);
        if (ok)
            store.Restore(kept);
    }
    if (!ok)
        return false;
    MaterialProperties material;
    ReadMaterial(in, material);
    store.RestorePartMaterial(material);
    bool ownHatch = false;
    in >> ownHatch;
    if (ownHatch) {
        GrHatchNumbData hatch;
        ReadHatch(in, hatch);
        store.SetOwnHatch(hatch);
    }
    const std::size_t bodies = in.readCount(minBodySize);
    for (std::size_t i = 0; i < bodies && ok; ++i) {
        unsigned id = 0;
        BodyProperties body;
        ok = ReadBody(in, id, body);
        if (ok)
            store.RestoreBodyProperties(id, body);
    }
    return ok && in.good();
}

void WriteMixData(writer& out, const D3Document& document)
{
    ForEachTop(document.GetEmbodiments().GetRoot(),
               [&out](model::Component& component) { WriteMixDataOf(out, component); });
}

bool HoldsMixData(const D3Document& document)
{
    bool holds = false;
    ForEachTop(document.GetEmbodiments().GetRoot(), [&holds](model::Component& component) {
        const MixDataStore* store = MixDataStore::Of(component);
        const IfMeasureUnitOptions& units = *store;
        holds = holds || units.GetLengthUnits() != millimetre || units.GetMassUnits() != gram ||
                HoldsStoreContent(*store);
    });
    return holds;
}

Result ReadMixData(PartReadingContext& in, D3Document& document)
{
    bool ok = true;
    ForEachTop(document.GetEmbodiments().GetRoot(), [&](model::Component& component) {
        if (!ok)
            return;
        std::uint32_t length = 0, mass = 0;
        in >> length >> mass;
        if (!in.good() || length > metre || mass > kilogram) {
            ok = false;
            return;
        }
        MixDataStore* store = MixDataStore::Of(component);
        store->SetUnits(static_cast<Length>(length), static_cast<Mass>(mass));
        ok = ReadStoreContent(in, component, *store);
    });
    if (!in.good())
        return TapeFailure(in);
    if (!ok)
        return {Error::damaged, L"its mass-inertia data is malformed"};
    return {};
}

} // namespace d3doc::file
