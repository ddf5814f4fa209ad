#pragma once
// The mass-inertia store of a component (interface 2177): the data of the component as a whole
// (id WholeComponent) and of each of its bodies (by shell-thread id), as last calculated and as
// the user gave it, with the marks that say where the data comes from. Every component answers
// it; it lives as long as its component. Calculation is done by GetMixData and ActualizeMixData
// (MassInertia.h); the store itself never calculates when read.
#include <optional>
#include <vector>

#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"

class IfComponent;
class MixData;

class IfMixDataOwner : public IBaseIf
{
public:
    static constexpr unsigned InterfaceId = iid::IfMixDataOwner;
    static constexpr unsigned WholeComponent = 0xFFFFFFFF;

    virtual IfComponent& GetMixComponent() const = 0;
    // The ids the store answers for: WholeComponent and the bodies (closed shell threads) of the
    // component's part as built.
    virtual std::vector<unsigned> GetMixIds() const = 0;
    bool HasMixId(unsigned id) const;

    // The stored data of the id converted to the units of `data` (whose owner and units are
    // kept); false, `data` unchanged, for an id the store does not answer for.
    virtual bool ReadMixData(unsigned id, MixData& data) const = 0;
    // Keeps what `data` says of the id: the calculated values, the user's values, density,
    // material and marks. With `calculated` false the calculated values are left alone and the
    // id is marked not actual (what the user gave changes them).
    virtual bool WriteMixData(unsigned id, const MixData& data, bool calculated = false) = 0;

    // Whether the id's stored values were calculated for the bodies and placements as they
    // stand now, and not marked not actual since.
    virtual bool IsMixDataActual(unsigned id) const = 0;
    // Marks one id, or every id, not actual.
    virtual void SetMixDataNotActual(std::optional<unsigned> id) = 0;

    // Whether the id's data is taken from the component's source (an instance's source model)
    // rather than calculated for the component with its own values.
    virtual bool IsMixFromSource(unsigned id) const = 0;
    virtual void SetMixFromSource(unsigned id, bool fromSource) = 0;

protected:
    ~IfMixDataOwner() override = default;
};
