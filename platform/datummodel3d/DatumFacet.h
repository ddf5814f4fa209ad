#pragma once
// What the typed interfaces of datums share: the component their references start from (the
// part's, or the context given to an object outside any part), and the build of an object
// outside any part, which keeps its result and code itself (a part's objects are built by the
// rebuild, which keeps them).
#include "basekit/SPtr.h"
#include "datummodel3d/DatumRecord.h"
#include "geomix/MbRefItem.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectFacet.h"
#include "partmodel3d/PartRebuildResult.h"

class IfComponent;

namespace model::datum {

template <class Interface>
class DatumFacet : public Interface, public PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;

    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<Interface*>(const_cast<DatumFacet*>(this));
    }

protected:
    const IfComponent* Component() const
    {
        return Owner().GetPart() ? &Owner().GetPart()->GetComponent() : m_context;
    }
    void SetContext(const IfComponent* component)
    {
        if (component)
            m_context = component;
    }
    // The object's record bound as its construction record by `bind`, kept while the method
    // ("type") stays; null without a method.
    template <class Param, class Bind> Param* Bound(std::unique_ptr<Param>& cache, Bind bind) const
    {
        const auto* type = Owner().GetRecord().template GetAs<std::int64_t>("type");
        if (!type)
            return nullptr;
        if (!cache || cache->GetTypeValue() != *type)
            cache = bind(Owner());
        if (cache)
            cache->SetOwner(Component());
        return cache.get();
    }
    // The object takes the record's method and values in place of its own.
    void TakeValues(const DatumRecord& param)
    {
        ParamRecord record = Owner().GetRecord();
        DatumRecord::RemoveKeys(record);
        const ParamRecord values = param.GetValues();
        for (const auto& [key, value] : values.GetValues())
            record.Set(key, value);
        Owner().SetRecord(std::move(record));
    }
    // The code of the computation; outside a part the object keeps it and the geometry.
    template <class Compute> unsigned BuildOutside(Compute compute)
    {
        SPtr<const MbRefItem> geometry;
        const unsigned code = compute(geometry);
        if (!Owner().GetPart()) {
            Owner().SetBuildResult(code, {});
            rebuild::BuildResult result;
            if (code == builderr::None)
                result.geometry = geometry;
            Owner().SetResult(std::move(result));
        }
        return code;
    }

private:
    const IfComponent* m_context = nullptr;
};

} // namespace model::datum
