#include "datummodel3d/ObjectCS.h"

#include "datummodel3d/DatumFacet.h"

namespace model::datum {

namespace {

class ObjectCSFacet final : public DatumFacet<IfObjectCS>
{
public:
    using DatumFacet::DatumFacet;

    MbPlacement3D GetPlacement() const override
    {
        const auto* place = Owner().GetRecord().GetAs<MbPlacement3D>("placement");
        return place ? *place : MbPlacement3D();
    }
    void SetPlacement(const MbPlacement3D& place) override
    {
        ParamRecord record = Owner().GetRecord();
        record.Set("placement", place);
        Owner().SetRecord(std::move(record));
    }
};

} // namespace

InterfaceRow ObjectCSRow()
{
    return {iid::IfObjectCS, [](PartObject& o) { return std::make_unique<ObjectCSFacet>(o); }};
}

} // namespace model::datum
