#pragma once
// The model core's mass-inertia store of one component (IfMixDataOwner, 2177) with the
// component's measure units (IfMeasureUnitOptions, 2004). The component owns it and hands it out
// through QueryInterfaceCast; asking the store for an interface asks its component.
//
// Values are kept in millimetre and gram. A body's figures at unit density are remembered per
// body with the kernel's body they were calculated on, in the store of the component that owns
// the part: every component showing that part (all the instances of one source) calculates a
// body once, again only when the body was rebuilt. The store's revision counts every change of
// what it keeps, so that an owner's data knows when a component below it changed.
// Used on the thread that changes the model.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "basekit/SPtr.h"
#include "geomix/mass/InertiaProperties.h"
#include "geomix/topology/MbSolid.h"
#include "partmodel3d/mass/IfMeasureUnitOptions.h"
#include "partmodel3d/mass/IfMixDataOwner.h"
#include "partmodel3d/mass/MaterialProperties.h"
#include "partmodel3d/mass/MixData.h"

namespace model {

class MixDataStore final : public IfMixDataOwner, public IfMeasureUnitOptions
{
public:
    explicit MixDataStore(IfComponent& component);

    // Forwards to the component, so the store answers whatever its component answers.
    void* QueryInterfaceCast(unsigned id) const override;

    IfComponent& GetMixComponent() const override { return m_component; }
    std::vector<unsigned> GetMixIds() const override;
    bool ReadMixData(unsigned id, MixData& data) const override;
    bool WriteMixData(unsigned id, const MixData& data, bool calculated) override;
    bool IsMixDataActual(unsigned id) const override;
    void SetMixDataNotActual(std::optional<unsigned> id) override;
    bool IsMixFromSource(unsigned id) const override;
    void SetMixFromSource(unsigned id, bool fromSource) override;

    meta::measure_units::Length GetLengthUnits() const override;
    meta::measure_units::Mass GetMassUnits() const override;
    void SetUnits(meta::measure_units::Length length, meta::measure_units::Mass mass) override;

    // The figures of the body (a closed shell thread of the component's part) at unit density,
    // in millimetre; false when the part has no such body or the kernel cannot integrate it.
    bool GetUnitBody(unsigned id, InertiaProperties& properties);
    // What the id's data depends on now: its bodies as built, the placements and revisions of
    // the components below. Equal stamps: the data calculated for one holds for the other.
    std::string Stamp(unsigned id) const;
    std::uint64_t GetRevision() const { return m_revision; }

    // The mark of a component that copies another: its data is taken from the parent of the
    // copy (the source the copy shows) rather than calculated for the copy itself.
    bool IsFromParentCopy() const { return m_fromParentCopy; }
    void SetFromParentCopy(bool fromParentCopy);

    // The part's material record: name and density are those of the whole component's data,
    // the hatch is kept beside it. Setting it marks the data not actual when the density moved.
    MaterialProperties GetPartMaterial() const;
    void SetPartMaterial(const MaterialProperties& material);
    // The properties of a body of the part; with `create` made for a body the part has. Null
    // otherwise. Kept by the store of the component owning the part (PartOwnerOf).
    BodyProperties* GetBodyProperties(unsigned id, bool create);

    // What the store keeps of each id it was told about, in id order, and the same put back by
    // the file reader before the part is built (so for ids the part does not answer yet).
    struct Kept
    {
        unsigned id = 0;
        MixData data; // millimetre and gram
        std::optional<bool> fromSource;
    };
    std::vector<Kept> GetKept() const;
    void Restore(const Kept& kept);

    // The store of a component (null when it has none), and that of the component owning the
    // part a component shows (an instance's source, else the component itself).
    static MixDataStore* Of(const IfComponent& component);
    static MixDataStore* PartOwnerOf(const IfComponent& component);

private:
    struct Entry
    {
        MixData data;
        std::string stamp; // of the bodies the calculated values hold for; empty: none
        std::optional<bool> fromSource;
    };
    struct CachedBody
    {
        SPtr<const MbSolid> solid;
        InertiaProperties unit;
        bool ok = false;
    };

    Entry& EntryOf(unsigned id);
    const MbSolid* BodySolid(unsigned id) const;

    IfComponent& m_component;
    std::map<unsigned, Entry> m_entries;
    std::unordered_map<unsigned, CachedBody> m_bodies;
    std::map<unsigned, BodyProperties> m_bodyProperties;
    GrHatchNumbData m_partHatch;
    bool m_fromParentCopy = false;
    meta::measure_units::Length m_length = meta::measure_units::millimetre;
    meta::measure_units::Mass m_mass = meta::measure_units::gram;
    std::uint64_t m_revision = 0;
};

} // namespace model
